// "Réglages avancés du mail", opened from the Preferences dialog's "Avancé…":
// the port, the protection of the connection, the user name and the
// password of the mail server. The port, the security and the user name go
// into the settings record; the password goes to the desktop's keyring
// only, never into the record or the settings file.
#pragma once

#include <QByteArray>
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class CSettings;
class CTheme;

class CMailAdvancedDlg : public QDialog {
    Q_OBJECT
public:
    // Works on the settings record (not owned); `server` is the SMTP server
    // as the Preferences dialog shows it (Windows-1252), which names the
    // password's keyring account with the user name.
    CMailAdvancedDlg(CSettings* settings, const QByteArray& server);
    ~CMailAdvancedDlg() override;

    // Borrows the theme the controls will paint with; null for none.
    void SetTheme(const CTheme* theme);

    // Fields from the record; tells whether a keyring is there.
    bool OnInitDialog();
    // A security choice offers its usual port (587, 465, 25), unless the
    // user typed a port of their own.
    void OnSecurityChange();
    // "&Appliquer": checks the port, copies the fields into the record and
    // the password into the keyring.
    virtual void OnOK();

    QWidget* GetDlgItem(int id) const;

    QLineEdit* m_editPort = nullptr;
    QComboBox* m_comboSecurity = nullptr;
    QLineEdit* m_editUser = nullptr;
    QLineEdit* m_editPassword = nullptr;
    QLabel* m_staticKeyring = nullptr;
    CSettings* m_pSettings;
    const CTheme* m_pTheme = nullptr;

protected:
    void accept() override;

private:
    QByteArray m_server;
    bool m_bPortTyped = false;
};
