// SPDX-License-Identifier: LicenseRef-proprietary
#include "design_record.h"

#include "circuit_picture.h"
#include "texts.h"

#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace view {

QString copiedText(const DesignRecord& record, bool changedSince) {
    QStringList lines{record.caption};
    if (changedSince)
        lines << text::kChangedSince;
    lines << text::kInputsHeading + ':';
    for (const RecordRow& row : record.inputs)
        lines << QStringLiteral("%1 %2 %3").arg(row.symbol, row.value, row.unit);
    lines << text::kResultsHeading + ':';
    for (const RecordRow& row : record.results)
        lines << QStringLiteral("%1 %2 %3").arg(row.symbol, row.value, row.unit);
    if (!record.notices.isEmpty())
        lines << text::kNoticesHeading + ':' << record.notices;
    return lines.join('\n') + '\n';
}

QString reportFileName(const QString& caption, const QDate& date) {
    return text::kReportFileName.arg(caption, date.toString(Qt::ISODate));
}

namespace {

// Lays the record out down an A4 page. Sizes are given in points; the
// painter works in the writer's device pixels, `scale` of them to a point.
class PageWriter {
  public:
    PageWriter(QPainter& painter, qreal widthInPoints, qreal scale)
        : painter_(painter), scale_(scale), width_(widthInPoints * scale) {}

    void title(const QString& content) { paragraph(content, 15, QFont::Bold, 6); }
    void heading(const QString& content) {
        y_ += 6 * scale_;
        paragraph(content, 11, QFont::Bold, 3);
    }
    void paragraph(const QString& content, qreal size = 9, int weight = QFont::Normal,
                   qreal after = 2, bool italic = false) {
        setFont(size, weight, italic);
        const QRectF room(0, y_, width_, 1000);
        const QRectF used = painter_.boundingRect(room, Qt::TextWordWrap, content);
        painter_.drawText(room, Qt::TextWordWrap, content);
        y_ += used.height() + after * scale_;
    }

    // symbol | description | value | unit, the description wrapped in its column.
    void row(const RecordRow& row) {
        setFont(9, QFont::Normal, false);
        const qreal symbolWidth = 104 * scale_, valueWidth = 56 * scale_, unitWidth = 46 * scale_;
        const qreal gap = 6 * scale_;
        const qreal descriptionWidth = width_ - symbolWidth - valueWidth - unitWidth - 2 * gap;
        const QRectF description(symbolWidth, y_, descriptionWidth, 1000);
        const qreal height =
            std::max(painter_.boundingRect(description, Qt::TextWordWrap, row.description).height(),
                     qreal(painter_.fontMetrics().height()));
        setFont(9, QFont::Bold, false);
        painter_.drawText(QRectF(0, y_, symbolWidth, height), Qt::AlignLeft | Qt::AlignTop,
                          row.symbol);
        const qreal valueLeft = symbolWidth + descriptionWidth + gap;
        painter_.drawText(QRectF(valueLeft, y_, valueWidth, height), Qt::AlignRight | Qt::AlignTop,
                          row.value);
        setFont(9, QFont::Normal, false);
        painter_.drawText(description, Qt::TextWordWrap, row.description);
        painter_.drawText(QRectF(valueLeft + valueWidth + gap, y_, unitWidth, height),
                          Qt::AlignLeft | Qt::AlignTop, row.unit);
        y_ += height + 2 * scale_;
    }

    void circuit(const calc::Calculation& chain, const QString& separator) {
        const qreal scale = std::min(scale_, width_ / circuit::kWidth);
        painter_.save();
        painter_.translate((width_ - circuit::kWidth * scale) / 2, y_);
        painter_.scale(scale, scale);
        circuit::paint(painter_, &chain, separator);
        painter_.restore();
        y_ += circuit::kNumbersHeight * scale + 4 * scale_;
    }

  private:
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
    qreal scale_;
    qreal width_;
    qreal y_ = 0;
};

void writePage(QPdfWriter& writer, const DesignRecord& record, bool changedSince) {
    QPainter painter(&writer);
    const QRectF page = writer.pageLayout().paintRect(QPageLayout::Point);
    PageWriter out(painter, page.width(), writer.resolution() / 72.0);

    out.title(text::kReportTitle);
    out.paragraph(
        text::kReportDate.arg(QLocale(QLocale::Italian, QLocale::Italy)
                                  .toString(record.when, QStringLiteral("d MMMM yyyy, HH:mm"))));
    out.heading(record.caption);
    out.paragraph(record.question, 9, QFont::Normal, 2, true);
    if (changedSince)
        out.paragraph(text::kChangedSince, 9, QFont::Bold);
    out.heading(text::kInputsHeading);
    for (const RecordRow& row : record.inputs)
        out.row(row);
    out.heading(text::kResultsHeading);
    for (const RecordRow& row : record.results)
        out.row(row);
    out.heading(text::kNoticesHeading);
    if (record.notices.isEmpty())
        out.paragraph(text::kNoNotices);
    for (const QString& notice : record.notices)
        out.paragraph(notice);
    out.heading(text::kFormulasHeading);
    for (const std::string& formula : record.calculation.formulas)
        out.paragraph(QString::fromStdString(formula));
    out.heading(text::kCircuitHeading);
    out.circuit(record.calculation, record.separator);
}

} // namespace

std::optional<QString> saveReport(const DesignRecord& record, bool changedSince,
                                  const QString& path) {
    // The page goes to a temporary file beside the target, which replaces the
    // target only once it is complete.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    {
        QPdfWriter writer(&file);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter));
        writer.setResolution(300);
        writer.setTitle(text::kReportTitle + QStringLiteral(" - ") + record.caption);
        writer.setCreator(QStringLiteral("Calvento"));
        writePage(writer, record, changedSince);
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace view
