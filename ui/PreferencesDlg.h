// The Preferences dialog: the font of the joke view, and the pseudonym, the
// e-mail address and the SMTP server used to mail a joke. It edits the main
// window's settings record in place; the main window writes the file and
// applies the font once the dialog is confirmed.
#pragma once

#include "settings/FontRecord.h"
#include "ui/DialogSupport.h"

#include <QDialog>
#include <QFont>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class CSettings;
class CTheme;

class CPreferencesDlg : public QDialog {
    Q_OBJECT
public:
    // Builds the controls on the record and initialises them (OnInitDialog),
    // so the dialog is complete before it runs: run it with exec().
    explicit CPreferencesDlg(CSettings* settings);
    ~CPreferencesDlg() override;

    // Borrows the theme the controls will paint with; null for none.
    void SetTheme(const CTheme* theme);

    // Working font and edits from the record; the focus goes to "&Choisir".
    bool OnInitDialog();
    // "&Choisir": the font chooser, started from the working font.
    void OnChooseFont();
    // "Avancé…": the mail connection's port, security and login. Like the
    // reset, it changes the record at once (the password only the keyring).
    void OnMailAdvanced();
    // "&Raz préférences": asks, then empties the saved preferences at once,
    // and deletes the login's password from the keyring.
    void OnResetPreferences();
    // "&Appliquer": edits and a copy of the working font into the record.
    virtual void OnOK();

    // Control by id, for tests and accessibility.
    QWidget* GetDlgItem(int id) const;

    QLineEdit* m_editPseudo = nullptr;
    QLabel* m_staticFont = nullptr;
    QLineEdit* m_editSmtpServer = nullptr;
    QLineEdit* m_editEmail = nullptr;
    // "Blague du jour au démarrage" (a settings key) and "Une blague à
    // l'ouverture de session" (the autostart entry, written or removed when
    // the dialog is confirmed).
    QCheckBox* m_checkDailyAtStart = nullptr;
    QCheckBox* m_checkLoginNotification = nullptr;
    CSettings* m_pSettings;
    std::unique_ptr<CFontRecord> m_pFont;
    const CTheme* m_pTheme = nullptr;

protected:
    void accept() override;

private:
    void CreateControls();
    void DoDataExchange();
    void ConnectHandlers();
    void SetWorkingFont(const CFontRecord& font);
    void FillEdits();
    void CreateStartChoices(const Dialog::Units& units);
    // Applies the two start-up choices; false (after one error box) when the
    // autostart entry could not be written or removed.
    bool ApplyStartChoices();
};
