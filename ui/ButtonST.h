// Icon push button: an icon with its caption below, beside or alone, drawn flat
// with a raised border under the pointer and a sunken one while pressed, a
// tooltip, and optionally a web address it opens by itself when clicked.
#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <QString>

class CButtonST : public QAbstractButton {
    Q_OBJECT
public:
    enum IconLayout { ST_ALIGN_HORIZ = 0,
                      ST_ALIGN_VERT = 1,
                      ST_ALIGN_HORIZ_RIGHT = 2 };
    static constexpr int kMaxTooltipWidth = 400;
    static constexpr int kMaxUrlLength = 259;

    explicit CButtonST(QWidget* parent = nullptr);

    // Icon resource ids; the second (hover icon) is 0 when one icon serves
    // every state. The icon is drawn at its own size.
    void AssignIcons(int iconId, int hoverIconId);
    // 0: icon left, caption right; 1: icon centred 3 pixels below the top
    // edge, caption under it; 2: icon right. Without caption the icon is centred.
    void SetIconLayout(int mode);
    // Paints on what lies behind the button; every call drops what was taken
    // of it, so the next paint takes a fresh look.
    void EnableTransparentBackground(bool repaint);
    // Tooltip text; tips wrap at kMaxTooltipWidth pixels.
    void SetTooltip(const QString& text, bool activate);
    // Address opened on a click (at most kMaxUrlLength characters); empty clears.
    void SetLinkUrl(const QString& url);

    int IconId() const { return m_nIconId; }
    int GetIconLayout() const { return m_nLayout; }
    QString LinkUrl() const { return m_strUrl; }
    bool IsTransparent() const { return m_bTransparent; }
    // Times the background behind the button was taken afresh (for tests).
    int BackgroundRefreshCount() const { return m_nBackgroundRefreshes; }
    // The tooltip as shown, wrapped to the maximum width.
    QString TooltipDisplayText() const;
    // Where the icon and the caption go inside the button.
    QRect IconRect() const;
    QRect CaptionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void OnClicked();

    int m_nIconId = 0;
    QPixmap m_icon;
    int m_nLayout = ST_ALIGN_HORIZ;
    bool m_bTransparent = false;
    bool m_bBackgroundStale = true;
    int m_nBackgroundRefreshes = 0;
    bool m_bHover = false;
    bool m_bTooltipActive = false;
    QString m_strUrl;
};
