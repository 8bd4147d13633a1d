#include "mirta7/adapters/qt/qt_result_view.h"

#include <QAccessible>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <ranges>
#include <tuple>

namespace mirta7 {
namespace {

/// The box's layout, remembering the bounding rectangle of its last long block. Every selection asks
/// for it several times, and the box's own layout adds up every line of the block for it: one long
/// entry on the page would make each highlighted utterance cost the length of the whole entry.
class LongBlockLayout final : public QPlainTextDocumentLayout {
  public:
    using QPlainTextDocumentLayout::QPlainTextDocumentLayout;

    QRectF blockBoundingRect(const QTextBlock& block) const override {
        const QTextLayout* layout = block.layout();
        if (layout == nullptr || layout->lineCount() < kLongBlockLines)
            return QPlainTextDocumentLayout::blockBoundingRect(block);
        // Laid out again (new text, another width or font), the block has another revision, line
        // count, line width or last line.
        const QTextLine last = layout->lineAt(layout->lineCount() - 1);
        const Key key{layout,   block.revision(), layout->lineCount(),   layout->lineAt(0).width(),
                      last.y(), last.height(),    block.next().isValid()};
        if (key != key_) {
            rect_ = QPlainTextDocumentLayout::blockBoundingRect(block);
            key_ = key;
        }
        return rect_;
    }

  private:
    // Below this many lines adding them up costs less than a selection does anyway.
    static constexpr int kLongBlockLines = 64;
    using Key = std::tuple<const QTextLayout*, int, int, qreal, qreal, qreal, bool>;
    mutable Key key_{};
    mutable QRectF rect_;
};

}  // namespace

QtResultView::QtResultView(QPlainTextEdit& box) : box_(box) {
    auto* document = new QTextDocument(&box_);
    auto* layout = new LongBlockLayout(document);
    layout->setPaintDevice(box_.viewport());
    document->setDocumentLayout(layout);
    document->setDefaultFont(box_.font());
    box_.setDocument(document);
}

void QtResultView::setText(const std::u16string& text) {
    text_ = text;
    crlfBoxPositions_.clear();
    std::u16string boxText;
    boxText.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            crlfBoxPositions_.push_back(static_cast<int>(boxText.size()));
            boxText += u'\n';
            ++i;
        } else {
            boxText += text[i];
        }
    }
    const QString shown = QString::fromStdU16String(boxText);
    const QString before = box_.toPlainText();
    box_.setPlainText(shown);
    // Each block keeps its shaped text and character boundaries between paints: without them every
    // paint of the caret and every selection would work through the whole block again.
    for (QTextBlock block = box_.document()->begin(); block.isValid(); block = block.next())
        block.layout()->setCacheEnabled(true);
    setCore_ = setBox_ = {0, 0};
    // Screen readers learn of the new page from the text change alone; a description holding the page
    // would have them read it a second time whenever the focus lands in the box.
    QAccessibleTextUpdateEvent update(&box_, 0, before, shown);
    QAccessible::updateAccessibility(&update);
}

int QtResultView::toBoxPosition(int corePosition) const {
    // Each CR LF before the position, and one that the position splits, takes one character less. The
    // k-th break's CR stands at its box position + k in the core's text: ascending, so found by halves.
    const auto breaks = std::views::iota(0, static_cast<int>(crlfBoxPositions_.size()));
    const auto firstAfter = std::ranges::partition_point(
        breaks, [&](int k) { return crlfBoxPositions_[static_cast<std::size_t>(k)] + k < corePosition; });
    return std::max(corePosition - static_cast<int>(firstAfter - breaks.begin()), 0);
}

int QtResultView::toCorePosition(int boxPosition) const {
    const auto before = std::lower_bound(crlfBoxPositions_.begin(), crlfBoxPositions_.end(), boxPosition);
    return boxPosition + static_cast<int>(before - crlfBoxPositions_.begin());
}

std::pair<int, int> QtResultView::coreSelection() const {
    const QTextCursor cursor = box_.textCursor();
    const std::pair<int, int> box{cursor.selectionStart(), cursor.selectionEnd()};
    if (box == setBox_) return setCore_;
    return {toCorePosition(box.first), toCorePosition(box.second)};
}

int QtResultView::selectionStart() const { return coreSelection().first; }

int QtResultView::selectionLength() const {
    const auto [start, end] = coreSelection();
    return end - start;
}

void QtResultView::select(int start, int length) {
    const int limit = static_cast<int>(text_.size());
    start = std::clamp(start, 0, limit);
    const int end = std::clamp(start + std::max(length, 0), 0, limit);
    QTextCursor cursor = box_.textCursor();
    cursor.setPosition(toBoxPosition(start));
    cursor.setPosition(toBoxPosition(end), QTextCursor::KeepAnchor);
    box_.setTextCursor(cursor);
    setCore_ = {start, end};
    setBox_ = {cursor.selectionStart(), cursor.selectionEnd()};
}

void QtResultView::setCaret(int pos) { select(pos, 0); }

void QtResultView::focus() {
    if (box_.isVisible() && box_.isEnabled()) box_.setFocus(Qt::OtherFocusReason);
}

}  // namespace mirta7
