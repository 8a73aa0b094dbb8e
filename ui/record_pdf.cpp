// SPDX-License-Identifier: GPL-3.0-or-later
#include "record_pdf.h"

#include "drawing/record_layout.h"
#include "engine/texts.h"
#include "picture_painter.h"
#include "qt_text.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <utility>

namespace view {

QString recordFileName(const QString& caption, const QDate& date) {
    return qt(calc::text::kReportFileName).arg(caption, date.toString(Qt::ISODate));
}

namespace {

// Lays the record out down an A4 page, and on a new page when a block would
// cross the bottom (a window of many devices can fill more than one). Sizes
// are given in points; the painter works in the writer's device pixels,
// `scale` of them to a point.
class PageWriter {
  public:
    PageWriter(QPainter& painter, QPdfWriter& writer, QSizeF pageInPoints, qreal scale)
        : painter_(painter), writer_(writer), scale_(scale), width_(pageInPoints.width() * scale),
          height_(pageInPoints.height() * scale) {}

    void title(const QString& content) { paragraph(content, 15, QFont::Bold, 6); }
    // A heading is drawn with the block that follows it, so that it never
    // stays alone at the foot of a page.
    void heading(const QString& content) {
        flushHeading();
        heading_ = content;
    }
    // A heading with nothing after it still reaches the page.
    void finish() { flushHeading(); }
    void paragraph(const QString& content, qreal size = 9, int weight = QFont::Normal,
                   qreal after = 2, bool italic = false) {
        setFont(size, weight, italic);
        roomFor(
            painter_.boundingRect(QRectF(0, 0, width_, 1000), Qt::TextWordWrap, content).height());
        const QRectF room(0, y_, width_, 1000);
        const QRectF used = painter_.boundingRect(room, Qt::TextWordWrap, content);
        painter_.drawText(room, Qt::TextWordWrap, content);
        y_ += used.height() + after * scale_;
    }

    // A row in the record's columns, the symbol and the description wrapped
    // in their own. A value wider than its column goes whole under the row,
    // wrapped across the value's and the description's room.
    void row(const calc::RecordLine& record) {
        using Holds = calc::record_layout::Column::Holds;
        const qreal top = y_;
        const QRectF symbolColumn = column(Holds::Symbol, top);
        const QRectF valueColumn = column(Holds::Value, top), unitColumn = column(Holds::Unit, top);
        const QRectF descriptionColumn = column(Holds::Description, top);
        const QString value = qt(record.value);
        const int wrapped = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
        const int valueFlags = Qt::AlignRight | Qt::AlignTop | Qt::TextWrapAnywhere;
        setFont(9, QFont::Bold, false);
        const bool fits = painter_.fontMetrics().horizontalAdvance(value) <= valueColumn.width();
        const qreal symbolHeight = heightIn(symbolColumn, wrapped, qt(record.symbol));
        setFont(9, QFont::Normal, false);
        const qreal line = painter_.fontMetrics().height();
        const qreal descriptionHeight =
            heightIn(descriptionColumn, wrapped, qt(record.description));
        const qreal firstHeight = std::max({symbolHeight, descriptionHeight, line});
        const QRectF under(std::min(valueColumn.left(), descriptionColumn.left()),
                           top + firstHeight,
                           std::max(valueColumn.right(), descriptionColumn.right()) -
                               std::min(valueColumn.left(), descriptionColumn.left()),
                           1000);
        setFont(9, QFont::Bold, false);
        const QRectF valueBox = fits ? valueColumn : under;
        const qreal valueHeight = heightIn(valueBox, valueFlags, value);
        const qreal height = fits ? std::max(firstHeight, valueHeight) : firstHeight + valueHeight;
        // The whole row on one page.
        roomFor(height);
        const qreal shift = y_ - top; // the row moved to a new page
        painter_.drawText(symbolColumn.translated(0, shift), wrapped, qt(record.symbol));
        painter_.drawText(valueBox.translated(0, shift), valueFlags, value);
        setFont(9, QFont::Normal, false);
        painter_.drawText(descriptionColumn.translated(0, shift), wrapped, qt(record.description));
        painter_.drawText(unitColumn.translated(0, shift), Qt::AlignLeft | Qt::AlignTop,
                          qt(record.unit));
        y_ += height + 2 * scale_;
    }

    // A picture centred, at the page's scale while it fits the width.
    void drawing(const calc::drawing::Drawing& drawing) {
        const qreal scale = std::min(scale_, width_ / drawing.width);
        roomFor(drawing.height * scale);
        painter_.save();
        painter_.translate((width_ - drawing.width * scale) / 2, y_);
        painter_.scale(scale, scale);
        picture::paint(painter_, drawing);
        painter_.restore();
        y_ += drawing.height * scale + 4 * scale_;
    }

  private:
    // A column of the record's rows from `top`, as deep as any row; a gap
    // between it and the next.
    QRectF column(calc::record_layout::Column::Holds holds, qreal top) const {
        qreal left = 0;
        for (const calc::record_layout::Column& c : calc::record_layout::kColumns) {
            if (c.holds == holds)
                return QRectF(left, top, c.share * width_ - kColumnGap * scale_, 1000);
            left += c.share * width_;
        }
        return {};
    }

    qreal heightIn(const QRectF& box, int flags, const QString& content) {
        return painter_.boundingRect(box, flags, content).height();
    }

    static constexpr qreal kColumnGap = 6;                                          // points
    static constexpr qreal kHeadingSize = 11, kHeadingSpace = 6, kHeadingAfter = 3; // points

    // Before a block of `height`: a new page when the block, with the heading
    // waiting for it, would cross the bottom; then the heading.
    void roomFor(qreal height) {
        const QString heading = std::exchange(heading_, QString());
        qreal needed = height;
        if (!heading.isEmpty())
            needed += kHeadingSpace * scale_ + headingHeight(heading);
        if (y_ > 0 && y_ + needed > height_) {
            writer_.newPage();
            y_ = 0;
        }
        if (!heading.isEmpty())
            drawHeading(heading);
    }

    void flushHeading() {
        if (!heading_.isEmpty())
            roomFor(0);
    }

    qreal headingHeight(const QString& content) {
        painter_.save();
        setFont(kHeadingSize, QFont::Bold, false);
        const qreal height =
            painter_.boundingRect(QRectF(0, 0, width_, 1000), Qt::TextWordWrap, content).height();
        painter_.restore();
        return height + kHeadingAfter * scale_;
    }

    // At y_, which roomFor has made room for; the block's font is kept.
    void drawHeading(const QString& content) {
        painter_.save();
        if (y_ > 0)
            y_ += kHeadingSpace * scale_;
        setFont(kHeadingSize, QFont::Bold, false);
        const QRectF room(0, y_, width_, 1000);
        const QRectF used = painter_.boundingRect(room, Qt::TextWordWrap, content);
        painter_.drawText(room, Qt::TextWordWrap, content);
        y_ += used.height() + kHeadingAfter * scale_;
        painter_.restore();
    }

    void setFont(qreal size, int weight, bool italic) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(size);
        font.setWeight(QFont::Weight(weight));
        font.setItalic(italic);
        // No ligatures: the text taken from the page reads "fi", not one glyph.
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0.1);
        painter_.setFont(font);
    }

    QPainter& painter_;
    QPdfWriter& writer_;
    qreal scale_;
    qreal width_, height_;
    qreal y_ = 0;
    QString heading_; // waiting for the block it heads
};

void writePage(QPdfWriter& writer, const std::vector<calc::record_layout::Part>& parts) {
    using Kind = calc::record_layout::Block::Kind;
    QPainter painter(&writer);
    const QRectF page = writer.pageLayout().paintRect(QPageLayout::Point);
    PageWriter out(painter, writer, page.size(), writer.resolution() / 72.0);
    for (const calc::record_layout::Part& part : parts) {
        if (!part.heading.empty())
            out.heading(qt(part.heading));
        for (const calc::record_layout::Block& block : part.blocks) {
            const QString text = qt(block.text);
            switch (block.kind) {
            case Kind::Title:
                out.title(text);
                break;
            case Kind::Caption:
                out.heading(text);
                break;
            case Kind::Question:
                out.paragraph(text, 9, QFont::Normal, 2, true);
                break;
            case Kind::Changed:
                out.paragraph(text, 9, QFont::Bold);
                break;
            case Kind::Text:
            case Kind::Formula:
                out.paragraph(text);
                break;
            case Kind::Rows:
                for (const calc::RecordLine& row : block.rows)
                    out.row(row);
                break;
            case Kind::Picture:
                out.drawing(block.picture);
                break;
            }
        }
    }
    out.finish();
}

} // namespace

// The reason in the program's language, not the system's.
QString whyNotSaved(const QString& path, QFileDevice::FileError error) {
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.isDir())
        return qt(calc::text::kSaveFolderMissing);
    if (error == QFileDevice::PermissionsError || !folder.isWritable())
        return qt(calc::text::kSaveNotPermitted);
    return qt(calc::text::kSaveWriteFailed);
}

std::optional<QString> saveRecordPdf(const calc::Record& record, const QDateTime& when,
                                     const QString& path) {
    // The page goes to a temporary file beside the target, which replaces the
    // target only once it is complete.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return whyNotSaved(path, file.error());
    {
        QPdfWriter writer(&file);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter));
        writer.setResolution(300);
        writer.setTitle(qt(calc::text::kReportTitle) + QStringLiteral(" - ") + qt(record.caption));
        writer.setCreator(QStringLiteral("Calvento"));
        const calc::LocalTime dated{when.date().year(), when.date().month(), when.date().day(),
                                    when.time().hour(), when.time().minute()};
        writePage(writer, calc::record_layout::layout(record, dated));
    }
    if (!file.commit())
        return whyNotSaved(path, file.error());
    return std::nullopt;
}

} // namespace view
