#pragma once

#include <QRadioButton>

// An option button whose text wraps onto several lines when it is wider than
// the button, as the long options of the main window need.
class WrappingOption : public QRadioButton {
    Q_OBJECT

  public:
    explicit WrappingOption(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

  private:
    int textIndent() const;
    QSize wrappedTextSize(int width) const;
};
