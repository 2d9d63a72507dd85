// A static text that looks and behaves like a hyperlink: coloured by state
// (unvisited, visited, hovered), underlined always, never or while hovered,
// with the hand cursor and a tooltip showing its target. A click opens the
// target with the desktop's default handler; a failure shows an error box.
#pragma once

#include <QBasicTimer>
#include <QColor>
#include <QCursor>
#include <QFont>
#include <QLabel>
#include <QString>
#include <optional>

class CLinkStatic : public QLabel {
    Q_OBJECT
public:
    // Underline modes.
    static constexpr int UNDERLINE_HOVER = -1; // underlined only while hovered
    static constexpr int UNDERLINE_NEVER = 0;
    static constexpr int UNDERLINE_ALWAYS = 1;

    // Show command of a normally shown window, passed on to the opener.
    static constexpr int SW_SHOW = 5;
    // Period of the hover timer, in milliseconds.
    static constexpr int kHoverPeriodMs = 100;

    explicit CLinkStatic(QWidget* parent = nullptr);
    explicit CLinkStatic(const QString& text, QWidget* parent = nullptr);
    ~CLinkStatic() override;

    // Binds the control to its place in the dialog: click and pointer
    // reporting, target and text completing each other, the two fonts, the
    // size fitted to the text, the hand cursor and the tooltip. The dialog
    // calls it once the control has its text, font and geometry; later calls
    // do nothing.
    void PreSubclassWindow();
    // True once PreSubclassWindow has run; before that the control has no
    // place yet and the operations below only record their values.
    bool IsBound() const { return m_bBound; }

    void SetTarget(const QString& target);
    void SetUnderlineMode(int mode);
    void MarkVisited(bool visited);
    // Resizes the control to its text, keeping its borders and the edge(s)
    // that its alignment anchors.
    void FitToText();
    void LoadHandCursor();
    // Opens `target` with the default handler; answers a code greater than
    // 32 on success.
    static int OpenTarget(const QString& target, int showCommand);
    // Shows the error box of a failed open.
    void ShowOpenError(int code);
    // The text of the error box for a result code.
    static QString OpenErrorText(int code);

    // The colour the text is painted in for the current state: hovered wins,
    // then visited, then unvisited.
    QColor CtlColor() const;

    // The usual link colours, before they are made readable on the
    // background the control stands on (ThemeColours).
    static constexpr QRgb kUnvisited = 0x0000EE;
    static constexpr QRgb kVisited = 0x551A8B;
    static constexpr QRgb kHover = 0xFF0000;

    // State, in the order the control keeps it.
    QColor m_crUnvisited = QColor(kUnvisited);
    QColor m_crVisited = QColor(kVisited);
    QColor m_crHover = QColor(kHover);
    bool m_bHover = false;
    bool m_bVisited = false; // outcome of the last click: the target opened
    int m_nUnderlineMode = UNDERLINE_HOVER;
    bool m_bFitToText = true;
    QString m_strTarget;
    QFont m_fontUnderlined;
    QFont m_fontPlain;
    std::optional<QCursor> m_hHandCursor;

    // The tooltip showing the target; Qt shows a widget's tooltip over its
    // whole area and relays the pointer events itself.
    class ToolTip {
    public:
        bool IsCreated() const { return m_owner != nullptr; }
        void Create(QWidget* owner) { m_owner = owner; }
        void AddTool(const QString& text) { UpdateTipText(text); }
        void UpdateTipText(const QString& text);

    private:
        QWidget* m_owner = nullptr;
    };
    ToolTip m_tooltip;
    unsigned int m_nTimerId = 100; // the hover timer

    bool IsHoverTimerActive() const { return m_hoverTimer.isActive(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void OnMouseMove();
    void OnHoverTimer();
    void OnClicked();

    QBasicTimer m_hoverTimer;
    bool m_bBound = false;
    bool m_bPressed = false; // a left press inside, waiting for its release
};
