// The commands of the joke on show beyond its buttons: reading it aloud
// (MainDlgSpeech.cpp), and its picture card, copied to the clipboard or saved
// as a PNG file. They live in the window's context menus and have shortcuts.
#include "ui/MainDlg.h"

#include "base/Text.h"
#include "platform/Clipboard.h"
#include "platform/MessageBox.h"
#include "platform/SaveDialog.h"
#include "platform/Speech.h"
#include "share/JokeCard.h"
#include "share/JokeReader.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QStandardPaths>
#include <QTextEdit>

namespace {
const char kApplicationName[] = "QuolibracLite";
} // namespace

void CMainDlg::SetupJokeCommands()
{
    auto make = [this](const QString& text, const char* keys, const QString& tip, void (CMainDlg::*handler)()) {
        auto* action = new QAction(text, this);
        action->setObjectName(text);
        if (keys)
            action->setShortcut(QKeySequence(QString::fromLatin1(keys)));
        action->setShortcutContext(Qt::WindowShortcut);
        action->setToolTip(tip);
        action->setEnabled(false); // until a joke is shown
        connect(action, &QAction::triggered, this, handler);
        addAction(action); // the shortcut works anywhere in the window
        return action;
    };
    m_actListen = make(QStringLiteral("Écouter la blague"), "Ctrl+L",
                       QStringLiteral("Lire la blague à voix haute (Ctrl+L ; de nouveau, ou Échap dans la blague : arrêter)"),
                       &CMainDlg::OnListen);
    m_actListen->setCheckable(true);
    m_actCopyCard = make(QStringLiteral("Copier en image"), "Ctrl+Shift+C",
                         QStringLiteral("Copier la blague en image dans le presse-papiers (Ctrl+Shift+C)"),
                         &CMainDlg::OnCopyCard);
    m_actSaveCard = make(QStringLiteral("Enregistrer en image…"), nullptr,
                         QStringLiteral("Enregistrer la blague en image PNG"), &CMainDlg::OnSaveCard);

    // The view's own menu (copy, select all) gets the joke's commands too.
    m_richJoke->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_richJoke, &QWidget::customContextMenuRequested, this, &CMainDlg::ShowViewMenu);
}

void CMainDlg::AddJokeCommands(QMenu* menu)
{
    // A disabled command says why in its tooltip.
    menu->setToolTipsVisible(true);
    menu->addAction(m_actListen);
    menu->addAction(m_actCopyCard);
    menu->addAction(m_actSaveCard);
}

void CMainDlg::ShowViewMenu(const QPoint& at)
{
    std::unique_ptr<QMenu> menu(m_richJoke->createStandardContextMenu(at));
    menu->setObjectName(QStringLiteral("ViewMenu"));
    menu->addSeparator();
    AddJokeCommands(menu.get());
    menu->exec(m_richJoke->viewport()->mapToGlobal(at));
}

void CMainDlg::EnableJokeCommands()
{
    m_actCopyCard->setEnabled(true);
    m_actSaveCard->setEnabled(true);
    if (!m_reader) {
        // The engine answers later (it may take seconds to list its voices);
        // the command waits for it, saying so.
        m_listenTip = m_actListen->toolTip();
        m_reader = std::make_unique<Share::CJokeReader>([] { return Platform::Speech()(); });
        m_reader->readingChanged = [this](bool reading) {
            m_actListen->setChecked(reading);
            if (reading)
                UpdateListenCommand(); // the reason of a failure before is gone
        };
        m_reader->availabilityChanged = [this] { UpdateListenCommand(); };
        m_reader->failed = [this](const QString& reason) { ShowReadingFailure(reason); };
    }
    UpdateListenCommand();
}

void CMainDlg::UpdateListenCommand()
{
    const QString reason = m_reader->UnavailableReason();
    m_actListen->setToolTip(reason.isEmpty() ? m_listenTip : reason);
    m_actListen->setEnabled(m_reader->CanRead());
}

QImage CMainDlg::RenderCard() const
{
    Share::CardContent content;
    content.title = Text::FromCp1252(m_szTitle);
    content.text = Text::FromCp1252(m_szShownJoke);
    content.footer = Share::CardFooter();
    return Share::RenderJokeCard(content, m_theme, m_richJoke->font(), devicePixelRatioF()).image;
}

void CMainDlg::OnCopyCard()
{
    if (!m_actCopyCard->isEnabled())
        return;
    const QImage card = RenderCard();
    // The same steps and the same reports as the text copy.
    if (!OpenClipboard(this)) {
        AppMessageBox(this, "Cannot open the Clipboard", kApplicationName, BoxIcon::None);
        return;
    }
    if (!EmptyClipboard())
        AppMessageBox(this, "Cannot empty the Clipboard", kApplicationName, BoxIcon::None);
    else if (!SetClipboardImage(card))
        AppMessageBox(this, "Unable to set Clipboard data", kApplicationName, BoxIcon::None);
    CloseClipboard();
}

void CMainDlg::OnSaveCard()
{
    if (!m_actSaveCard->isEnabled())
        return;
    Platform::SaveRequest request;
    request.parent = this;
    request.caption = QStringLiteral("Enregistrer la blague en image");
    request.suggested = Share::SuggestedCardPath(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                                                 QDir::homePath(), Text::FromCp1252(m_szTitle));
    request.filter = QStringLiteral("Images PNG (*.png)");
    const QString path = Platform::SaveDialog()(request);
    if (path.isEmpty())
        return; // cancelled
    QString failure;
    if (!Share::SaveJokeCard(RenderCard(), path, failure))
        AppMessageBox(this, failure, QStringLiteral("Erreur"), BoxIcon::Error);
}
