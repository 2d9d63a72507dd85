// Qt's own texts in French (the font chooser, message box buttons, the edit
// fields' menus), and the font chooser's sample showing the chosen font.
#include "tests/ui/MainWindowFixture.h"
#include "app/JokeApp.h"
#include "ui/ControlIds.h"
#include "ui/MainDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {
// Keeps each action's text up to its first tab, dropping the shortcut part, and skips separators.
// Mnemonic ampersands stay, so "Cop&ier\tCtrl+C" becomes "Cop&ier", which is why the menu checks
// compare against "Cop&ier".
QStringList Texts(const QList<QAction*>& actions)
{
    QStringList texts;
    for (QAction* action : actions)
        if (!action->isSeparator())
            texts << action->text().section(QLatin1Char('\t'), 0, 0);
    return texts;
}

// The sample of Qt's font dialog: the line edit of the group box that holds
// no effect check box.
QLineEdit* SampleOf(QFontDialog* dialog, QGroupBox** group)
{
    // The effects group is recognised by its check boxes and skipped. The first line edit found in
    // any other box is the sample. Only on success is its box written to *group; otherwise *group
    // is left as it was and nullptr is returned.
    for (QGroupBox* box : dialog->findChildren<QGroupBox*>()) {
        if (!box->findChildren<QCheckBox*>().isEmpty())
            continue;
        if (auto* edit = box->findChild<QLineEdit*>()) {
            *group = box;
            return edit;
        }
    }
    return nullptr;
}

// Pixels of `area` in `image` darker than the lightest pixel of the area by a
// clear margin: the strokes of the sample's letters.
int DarkPixels(const QImage& image, const QRect& area)
{
    // First pass: find the lightest gray in the area, taken as the background.
    int lightest = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            lightest = std::max(lightest, qGray(image.pixel(x, y)));
    // Second pass: count pixels more than 100 gray levels below that background. With a background
    // of 255, only grays under 155 count. An empty area, or one with nothing lighter than 100,
    // gives 0.
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < lightest - 100)
                ++dark;
    return dark;
}
} // namespace

class TestFrench : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // English locale on purpose: Qt's texts must be French whatever it is.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Every later test reads Qt's translated strings, so loading the translations must succeed
        // first.
        QVERIFY(CJokeApp::LoadQtTranslations());
    }

    void messageBoxButtons()
    {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Demande de confirmation"), QStringLiteral("Sûr ?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // The ampersand is dropped because a translation may put the mnemonic on any letter.
        QCOMPARE(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Oui"));
        QCOMPARE(box.button(QMessageBox::No)->text().remove(QLatin1Char('&')), QStringLiteral("Non"));
        QCOMPARE(box.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Annuler"));
    }

    void searchFieldMenu()
    {
        MainWindow w(MainWindow::Data::None);
        // The caller owns the menu created here; the unique_ptr deletes it at the end of the test.
        std::unique_ptr<QMenu> menu(w.Search()->createStandardContextMenu());
        const QStringList texts = Texts(menu->actions());
        QVERIFY2(texts.contains(QStringLiteral("Cop&ier")), qPrintable(texts.join(QLatin1Char('|'))));
        QVERIFY2(texts.contains(QStringLiteral("Co&ller")), qPrintable(texts.join(QLatin1Char('|'))));
        QVERIFY2(texts.contains(QStringLiteral("Tout sélectionner")), qPrintable(texts.join(QLatin1Char('|'))));
    }

    void fontChooserFromPreferences()
    {
        MainWindow w(MainWindow::Data::None);
        // The check on the sample's family expects this exact family name back.
        QFont chosen(QStringLiteral("DejaVu Serif"));
        chosen.setPointSize(20);
        chosen.setBold(true);
        // Results are copied out of the callbacks and checked after the click returns. A failing
        // QVERIFY inside a callback only leaves that callback. The defaults (false, -1) make a
        // dialog that never opened fail the checks.
        QStringList labels;
        QString sampleTitle;
        QString sampleFamily;
        bool sampleVisible = false;
        int sampleHeight = 0;
        int neededHeight = 0;
        int dark = -1;
        bool fontDialogRan = false;
        ModalDriver prefs([&](QWidget* preferences) {
            // This driver is set up before the click below opens the font dialog; its callback
            // receives that dialog.
            ModalDriver fonts([&](QWidget* modal) {
                auto* dialog = qobject_cast<QFontDialog*>(modal);
                QVERIFY(dialog);
                fontDialogRan = true;
                dialog->setCurrentFont(chosen);
                // Lets the dialog update its lists and sample for the new font before they are
                // read.
                QApplication::processEvents();
                for (QLabel* label : dialog->findChildren<QLabel*>())
                    if (label->isVisible())
                        labels << label->text();
                QGroupBox* group = nullptr;
                QLineEdit* sample = SampleOf(dialog, &group);
                QVERIFY(sample);
                sampleTitle = group->title();
                sampleFamily = sample->font().family();
                sampleVisible = sample->isVisible();
                sampleHeight = sample->height();
                neededHeight = QFontMetrics(sample->font()).height();
                const QImage image = dialog->grab().toImage();
                // The grab is saved in the temporary folder so a failed run can be looked at.
                image.save(QDir::temp().filePath(QStringLiteral("ql-font-chooser.png")));
                // mapTo gives logical coordinates, while the grabbed image is in device pixels, so
                // both corner and size are scaled. The intersection below keeps every pixel() call
                // inside the image.
                const QRect area(sample->mapTo(dialog, QPoint(0, 0)) * image.devicePixelRatio(),
                                 sample->size() * image.devicePixelRatio());
                dark = DarkPixels(image, area.intersected(image.rect()));
                // Closing the font dialog lets its modal loop, and then the click, return.
                dialog->reject();
            });
            QTest::mouseClick(static_cast<QWidget*>(preferences->findChild<QPushButton*>(QStringLiteral("IDC_CHOOSE_FONT"))),
                              Qt::LeftButton);
        });
        // Opening the preferences starts the whole chain: preferences, then the font chooser
        // button, then the font dialog.
        w.Click(IDC_PREFS);
        QVERIFY(prefs.ran);
        QVERIFY(fontDialogRan);
        // French labels.
        QVERIFY2(labels.contains(QStringLiteral("&Police")), qPrintable(labels.join(QLatin1Char('|'))));
        QVERIFY2(labels.contains(QStringLiteral("&Taille")), qPrintable(labels.join(QLatin1Char('|'))));
        QCOMPARE(sampleTitle, QStringLiteral("Exemple"));
        // The sample shows the chosen font, with room for its letters.
        QVERIFY(sampleVisible);
        QCOMPARE(sampleFamily, QStringLiteral("DejaVu Serif"));
        // A sample shorter than the font's line height would clip its letters.
        QVERIFY2(sampleHeight >= neededHeight, qPrintable(QStringLiteral("%1 < %2").arg(sampleHeight).arg(neededHeight)));
        // More than 100 dark pixels shows that letters are actually drawn in the sample.
        QVERIFY2(dark > 100, qPrintable(QString::number(dark)));
    }
};

QTEST_MAIN(TestFrench)
#include "tst_french.moc"
