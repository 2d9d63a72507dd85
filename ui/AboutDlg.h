// The About dialog: the product's name, version and date, one credit line per
// component the program is built with, and links to the web site and to a mail
// for the contact address.
#pragma once

#include <QDialog>

class QLabel;
class CLinkStatic;
class CTheme;

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    // Builds the controls and initialises them (OnInitDialog), so that the
    // dialog is complete before it is shown: run it with exec().
    CAboutDlg();
    ~CAboutDlg() override;

    // Borrows the theme the controls paint with; null paints them in the
    // default colours.
    void SetTheme(const CTheme* theme);

    // Binds the controls to their members, then fills in the credits and the
    // link targets. Answers true: the focus goes to "OK".
    bool OnInitDialog();

    // Control by id, for tests and accessibility.
    QWidget* GetDlgItem(int id) const;

    QLabel* m_staticSmtpCredit = nullptr;
    QLabel* m_staticButtonCredit = nullptr;
    QLabel* m_staticSqliteCredit = nullptr;
    const CTheme* m_pTheme = nullptr;
    CLinkStatic* m_linkWeb = nullptr;
    CLinkStatic* m_linkMail = nullptr;

private:
    void CreateControls();
    void DoDataExchange();
    void ApplyControlColours();
};
