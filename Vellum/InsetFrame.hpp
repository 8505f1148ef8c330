#pragma once

#include <QMargins>
#include <QWidget>

/// A frame that holds one view at insets from its edges and clips it: a negative inset lets the view reach under
/// that edge, hidden.
class InsetFrame : public QWidget {
public:
    explicit InsetFrame(QWidget* content, QWidget* parent = nullptr);

    QWidget* content() const { return content_; }
    const QMargins& contentInsets() const { return insets_; }
    void setContentInsets(const QMargins& insets);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutContent();

    QWidget* content_;
    QMargins insets_;
};
