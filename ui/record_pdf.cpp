// SPDX-License-Identifier: GPL-3.0-or-later
#include "record_pdf.h"

#include "circuit_drawing.h"
#include "picture_painter.h"
#include "plot.h"
#include "qt_text.h"
#include "texts.h"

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

    // symbol | description | value | unit, the description wrapped in its
    // column. A value wider than its column goes whole under the description,
    // wrapped across the row.
    void row(const calc::RecordLine& record) {
        const QString symbol = qt(record.symbol), description = qt(record.description);
        const QString value = qt(record.value), unit = qt(record.unit);
        const qreal symbolWidth = 104 * scale_, valueWidth = 56 * scale_, unitWidth = 46 * scale_;
        const qreal gap = 6 * scale_;
        const qreal descriptionWidth = width_ - symbolWidth - valueWidth - unitWidth - 2 * gap;
        const qreal valueLeft = symbolWidth + descriptionWidth + gap;
        setFont(9, QFont::Normal, false);
        // Room for the description and, when it goes under it, the value.
        roomFor(
            painter_
                .boundingRect(QRectF(0, 0, descriptionWidth, 1000), Qt::TextWordWrap, description)
                .height() +
            2 * painter_.fontMetrics().height());
        const QRectF descriptionBox(symbolWidth, y_, descriptionWidth, 1000);
        const qreal descriptionHeight =
            painter_.boundingRect(descriptionBox, Qt::TextWordWrap, description).height();
        painter_.drawText(descriptionBox, Qt::TextWordWrap, description);
        setFont(9, QFont::Bold, false);
        const qreal line = painter_.fontMetrics().height();
        const bool fits = painter_.fontMetrics().horizontalAdvance(value) <= valueWidth;
        const QRectF valueBox = fits ? QRectF(valueLeft, y_, valueWidth, 1000)
                                     : QRectF(symbolWidth, y_ + descriptionHeight,
                                              descriptionWidth + gap + valueWidth, 1000);
        const int valueFlags = Qt::AlignRight | Qt::AlignTop | Qt::TextWrapAnywhere;
        const qreal valueHeight = painter_.boundingRect(valueBox, valueFlags, value).height();
        painter_.drawText(valueBox, valueFlags, value);
        const qreal height = fits ? std::max({descriptionHeight, valueHeight, line})
                                  : descriptionHeight + valueHeight;
        painter_.drawText(QRectF(0, y_, symbolWidth, height), Qt::AlignLeft | Qt::AlignTop, symbol);
        setFont(9, QFont::Normal, false);
        painter_.drawText(QRectF(valueLeft + valueWidth + gap, valueBox.top(), unitWidth, line),
                          Qt::AlignLeft | Qt::AlignTop, unit);
        y_ += height + 2 * scale_;
    }

    void circuit(const calc::Circuit& chain) { drawing(calc::circuitDrawing(chain.shape, &chain)); }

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

void writePage(QPdfWriter& writer, const calc::Record& record, const QDateTime& when) {
    namespace text = calc::text;
    QPainter painter(&writer);
    const QRectF page = writer.pageLayout().paintRect(QPageLayout::Point);
    PageWriter out(painter, writer, page.size(), writer.resolution() / 72.0);

    out.title(qt(text::kReportTitle));
    const calc::LocalTime dated{when.date().year(), when.date().month(), when.date().day(),
                                when.time().hour(), when.time().minute()};
    out.paragraph(qt(calc::fillFormula(text::kReportDate, {calc::recordDate(dated)})));
    out.heading(qt(record.caption));
    out.paragraph(qt(record.question), 9, QFont::Normal, 2, true);
    if (record.changedSince)
        out.paragraph(qt(text::kChangedSince), 9, QFont::Bold);
    out.heading(qt(text::kInputsHeading));
    for (const calc::RecordLine& row : record.inputs)
        out.row(row);
    out.heading(qt(text::kResultsHeading));
    for (const calc::RecordLine& row : record.results)
        out.row(row);
    out.heading(qt(text::kNoticesHeading));
    if (record.notices.empty())
        out.paragraph(qt(text::kNoNotices));
    for (const std::string& notice : record.notices)
        out.paragraph(qt(notice));
    out.heading(qt(text::kFormulasHeading));
    for (const std::string& formula : record.calculation.formulas)
        out.paragraph(qt(formula));
    out.heading(qt(text::kCircuitHeading));
    out.circuit(record.calculation.circuit);
    if (const calc::plot::Plot* plot = record.calculation.plot.get()) {
        out.heading(qt(text::kPlotHeading));
        const calc::drawing::Drawing drawing = calc::plot::plotDrawing(*plot);
        out.drawing(drawing);
        out.paragraph(qt(drawing.description)); // every plot's, when they stand one under another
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
        writePage(writer, record, when);
    }
    if (!file.commit())
        return whyNotSaved(path, file.error());
    return std::nullopt;
}

} // namespace view
