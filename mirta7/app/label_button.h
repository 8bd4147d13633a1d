#pragma once
// A button that stands before another control as its label, as "検索語(&K)" stands before the search box.

#include <QPointer>
#include <QPushButton>

namespace mirta7 {

/// Its access key and its click put the focus into the control it labels (its buddy), as a label's
/// would; it starts nothing else. Screen readers learn from the buddy's interface that it is labelled
/// by this button.
class LabelButton final : public QPushButton {
    Q_OBJECT
  public:
    LabelButton(const QString& caption, QWidget* parent);

    void setBuddy(QWidget* buddy) { buddy_ = buddy; }
    QWidget* buddy() const { return buddy_; }

  protected:
    bool event(QEvent* event) override;

  private:
    void focusBuddy(Qt::FocusReason reason);

    QPointer<QWidget> buddy_;
};

}  // namespace mirta7
