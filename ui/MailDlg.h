// The mail dialog ("Envoi blague par mail"): shows the joke's title and lets
// the user confirm or change the sender, the SMTP server, the recipient and
// the subject before the main window sends the joke.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class CSettings;
class CTheme;

class CMailDlg : public QDialog {
    Q_OBJECT
public:
    // Works on the main window's settings record (not owned): read when the
    // dialog opens, written when "Envoyer" is pressed.
    explicit CMailDlg(CSettings* settings);
    ~CMailDlg() override;

    // Copies the joke's title (at most 127 characters) for the dialog to show.
    void SetJokeTitle(const char* title);
    // Borrows the theme the controls will paint with; null for none.
    void SetTheme(const CTheme* theme);
    // Initialises the dialog, then runs it: QDialog::Accepted for "Envoyer",
    // Rejected for "Annuler", Escape and the close box.
    int DoModal();
    const char* GetSubject() const { return m_szSubject; }

    // The title, the three settings and the default subject into the
    // controls; the focus in "Vers".
    bool OnInitDialog();
    // "Envoyer" (or Enter): the fields into the settings and the subject.
    virtual void OnOK();

    // Control by id, for tests and accessibility.
    QWidget* GetDlgItem(int id) const;

    QLineEdit* m_editSubject = nullptr;
    QPushButton* m_btnSend = nullptr;
    QLineEdit* m_editSmtpServer = nullptr;
    QLabel* m_staticJokeTitle = nullptr;
    QLineEdit* m_editSender = nullptr;
    QPlainTextEdit* m_editRecipient = nullptr;
    CSettings* m_pSettings;
    char m_szJokeTitle[128] = {};
    char m_szSubject[128] = {};
    const CTheme* m_pTheme = nullptr;

protected:
    void accept() override;

private:
    void DoDataExchange();
    void ConnectHandlers();
};
