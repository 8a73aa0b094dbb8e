#include "mouse_release.h"

#include <QAbstractButton>
#include <QEvent>

namespace view {
namespace {

class ReleaseFilter : public QObject {
  public:
    ReleaseFilter(QObject* parent, std::function<void()> action)
        : QObject(parent), action_(std::move(action)) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease)
            action_();
        return false; // the button still updates its selection mark
    }

  private:
    std::function<void()> action_;
};

} // namespace

void onMouseRelease(QAbstractButton* button, std::function<void()> action) {
    button->installEventFilter(new ReleaseFilter(button, std::move(action)));
}

} // namespace view
