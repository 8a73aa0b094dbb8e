// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator_window.h"

#include "appearance.h"
#include "application.h"
#include "artwork.h"
#include "design_files.h"
#include "display_label.h"
#include "drawing/circuit_drawing.h"
#include "engine/calculation.h"
#include "engine/text_file.h"
#include "engine/texts.h"
#include "file_dialog.h"
#include "files/design_file.h"
#include "language/catalogue.h"
#include "option_button.h"
#include "picture_painter.h"
#include "press_on_enter.h"
#include "qt_text.h"
#include "record_pdf.h"
#include "screen_room.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

namespace view {
namespace {

// Counts a notice or dialog of the window as open while it lives.
class DialogOpen {
  public:
    explicit DialogOpen(int& count) : count_(count) { ++count_; }
    ~DialogOpen() { --count_; }
    DialogOpen(const DialogOpen&) = delete;
    DialogOpen& operator=(const DialogOpen&) = delete;

  private:
    int& count_;
};

} // namespace

CalculatorWindow::CalculatorWindow(const calc::Blueprint& blueprint)
    : QWidget(nullptr), calculator_(blueprint, *this) {
    setAttribute(Qt::WA_DeleteOnClose);
}

void CalculatorWindow::setUp() {
    const calc::Blueprint& b = blueprint();
    // A window laid out by its form has its layout moved into a scrolled
    // content; one laid out from its blueprint scrolls already.
    scroll_ = scrollDesignedLayout(this);
    setWindowIcon(applicationIcon());
    setTexts();
    setColours(this, colour(b.background), colour(b.text));
    for (const calc::Tint& tint : b.commandGrounds)
        setButtonColour(control<QPushButton>(tint.control), colour(tint.colour));
    for (const calc::Tint& tint : b.labelLetters)
        setTextColour(control<QLabel>(tint.control), colour(tint.colour));
    std::vector<QLabel*> displays;
    for (const calc::Row& row : b.results)
        if (row.kind == calc::Row::Kind::Display)
            displays.push_back(control<QLabel>(row.control));
    styleCalculator(this, displays);
    for (const calc::Row& row : b.inputs)
        describeRow(control<QWidget>(row.control), rowLabels(this, row));
    for (const calc::Row& row : b.results)
        describeRow(control<QWidget>(row.control), rowLabels(this, row));
    for (calc::Name label : b.bold)
        setBold(control<QLabel>(label));
    for (calc::Name label : b.keepingPlace)
        keepPlaceWhenHidden(control<QLabel>(label));

    // Room for the numbers of a calculation, so that the window does not
    // move when they appear.
    picture_ = control<QLabel>(b.picture);
    if (b.pictureShape != calc::CircuitShape::Star) // the star sizes itself to its branches
        picture_->setFixedSize(calc::kCircuitWidth, calc::kChainNumbersHeight);
    picture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    plot_ = findChild<QLabel*>(QStringLiteral("plot"));
    plot_->hide(); // until a calculation has a plot

    connectEvents();
    addRecordActions();
    calculator_.start();
    control<QWidget>(b.inputs.front().control)->setFocus();
    placeWindow(this, b.placement);
    fitToScreen(this, scroll_, false);
}

// After a calculation its results come into view, the first at the top of
// what can be seen when they do not all fit.
void CalculatorWindow::showResults() {
    const calc::Blueprint& b = blueprint();
    if (!scroll_ || b.results.empty())
        return;
    scroll_->ensureWidgetVisible(control<QWidget>(b.results.back().control), 0, 0);
    scroll_->ensureWidgetVisible(control<QWidget>(b.results.front().control), 0, 8);
}

// A choice's entries in the language in use, each holding its key; the one
// chosen stays chosen.
void CalculatorWindow::setItems(QComboBox* choice, std::span<const calc::ChoiceItem> items) {
    const QScopedValueRollback core(writing_, true);
    const QVariant chosen = choice->currentData();
    choice->clear();
    for (const calc::ChoiceItem& item : items)
        choice->addItem(qt(item.text), qtAsIs(item.key));
    choice->setCurrentIndex(choice->findData(chosen));
}

void CalculatorWindow::setTexts() {
    const calc::Blueprint& b = blueprint();
    setWindowTitle(qt(b.caption));
    setCaptions(this, b.captions);
    for (std::span<const calc::Row> rows : {b.inputs, b.results})
        for (const calc::Row& row : rows) {
            const RowLabels labels = rowLabels(this, row);
            labels.symbol->setText(qt(row.symbol));
            labels.unit->setText(qt(row.unit));
            labels.description->setText(qt(row.description));
            if (row.kind == calc::Row::Kind::Choice)
                setItems(control<QComboBox>(row.control), row.items);
            if (row.kind == calc::Row::Kind::Lines) {
                auto* file = control<QPushButton>(std::string(row.control) + "File");
                file->setText(qt(calc::text::lines_file::kOpen));
                file->setAccessibleDescription(qt(row.symbol));
            }
        }
}

namespace {
// The field of several lines whose view a file is dropped on.
constexpr const char* kLinesField = "calventoLinesField";
} // namespace

void CalculatorWindow::connectEvents() {
    const calc::Blueprint& b = blueprint();
    // What the user typed, or a screen reader wrote; the core's own writes
    // are not sent back to it.
    for (QLineEdit* field : findChildren<QLineEdit*>())
        connect(field, &QLineEdit::textChanged, this,
                [this, name = field->objectName().toStdString()](const QString& text) {
                    if (!writing_)
                        calculator_.fieldTyped(name, text.toStdString());
                });
    for (QPlainTextEdit* lines : findChildren<QPlainTextEdit*>())
        connect(lines, &QPlainTextEdit::textChanged, this,
                [this, lines, name = lines->objectName().toStdString()] {
                    if (!writing_)
                        calculator_.fieldTyped(name, lines->toPlainText().toStdString());
                });
    for (QComboBox* choice : findChildren<QComboBox*>())
        connect(choice, &QComboBox::currentIndexChanged, this,
                [this, choice, name = choice->objectName().toStdString()] {
                    if (!writing_)
                        calculator_.fieldTyped(name,
                                               choice->currentData().toString().toStdString());
                });
    for (QCheckBox* toggle : findChildren<QCheckBox*>())
        connect(toggle, &QCheckBox::toggled, this,
                [this, name = toggle->objectName().toStdString()](bool on) {
                    if (!writing_)
                        calculator_.fieldTyped(name, on ? calc::kToggleOn : "");
                });
    for (const calc::Example& example : b.examples)
        control<OptionButton>(example.option)
            ->setAction([this, option = example.option] { calculator_.optionActivated(option); },
                        qt(calc::text::kExampleHowTo));
    control<OptionButton>(b.clear.option)
        ->setAction([this, option = b.clear.option] { calculator_.optionActivated(option); },
                    qt(calc::text::kClearHowTo));
    for (const calc::Action& action : b.actions)
        connect(control<QAbstractButton>(action.command), &QAbstractButton::clicked, this,
                [this, command = action.command, calculates = action.calculates] {
                    calculator_.commandPressed(command);
                    settleLayouts();
                    if (calculates)
                        showResults();
                });
    for (const calc::Row& row : b.inputs)
        if (row.kind == calc::Row::Kind::Lines) {
            connect(control<QAbstractButton>(std::string(row.control) + "File"),
                    &QAbstractButton::clicked, this,
                    [this, field = row.control] { openLinesFile(field); });
            // A file dropped on the field fills it as the button's does,
            // rather than being pasted as its name.
            QWidget* dropped = control<QPlainTextEdit>(row.control)->viewport();
            dropped->setProperty(kLinesField, qt(row.control));
            dropped->installEventFilter(this);
        }
    connect(control<QAbstractButton>(b.close), &QAbstractButton::clicked, this, &QWidget::close);
    for (QPushButton* button : findChildren<QPushButton*>())
        pressOnEnter(button);
}

void CalculatorWindow::closeEvent(QCloseEvent* event) {
    // Deleting the window under its own notice or dialog would pull the
    // ground from under the command that opened it.
    if (isBusy()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

template <class Control> Control* CalculatorWindow::control(std::string_view name) const {
    auto* found = findChild<Control*>(qt(name));
    if (!found)
        qFatal("%s has no control named %.*s", qPrintable(objectName()), int(name.size()),
               name.data());
    return found;
}

void CalculatorWindow::setFieldText(std::string_view field, std::string_view text) {
    const QScopedValueRollback core(writing_, true);
    if (auto* toggle = qobject_cast<QCheckBox*>(control<QWidget>(field))) {
        toggle->setChecked(!text.empty());
        return;
    }
    if (auto* choice = qobject_cast<QComboBox*>(control<QWidget>(field))) {
        choice->setCurrentIndex(choice->findData(qtAsIs(text)));
        return;
    }
    if (auto* lines = qobject_cast<QPlainTextEdit*>(control<QWidget>(field))) {
        if (lines->toPlainText() != qtAsIs(text))
            lines->setPlainText(qtAsIs(text));
        return;
    }
    control<QLineEdit>(field)->setText(qtAsIs(text));
}

void CalculatorWindow::setLabelText(std::string_view label, std::string_view text) {
    if (auto* group = findChild<QGroupBox*>(qt(label))) { // a group of rows: its caption
        group->setTitle(qt(text));
        return;
    }
    QLabel* target = control<QLabel>(label);
    if (auto* display = qobject_cast<DisplayLabel*>(target))
        display->setValue(qt(text));
    else
        target->setText(qt(text));
}

void CalculatorWindow::setLabelVisible(std::string_view label, bool visible) {
    control<QWidget>(label)->setVisible(visible); // a label, or a group of rows
}

void CalculatorWindow::setCommandEnabled(std::string_view command, bool enabled) {
    control<QAbstractButton>(command)->setEnabled(enabled);
}

// Every message of the program: caption "Calvento", the text, one OK button,
// no icon, application-modal. Returns once the user has dismissed it.
void CalculatorWindow::showNotice(std::string_view text) {
    const DialogOpen open(dialogsOpen_);
    Msg = qt(text);
    showNoticeOver(this, text);
}

std::string CalculatorWindow::decimalSeparator() const {
    return QLocale().decimalPoint().toStdString();
}

void CalculatorWindow::showCircuit(calc::CircuitShape shape, const calc::Circuit* numbers) {
    if (picture_)
        circuit::show(picture_, shape, numbers);
}

// The window grows to hold the plot the first time it comes, and keeps its
// room after: the rest of the window stays where it was.
void CalculatorWindow::showPlot(const calc::plot::Plot* plot) {
    if (!plot_)
        return;
    plot::show(plot_, plot);
    if (plot)
        fitToScreen(this, scroll_, true);
}

void CalculatorWindow::addRecordActions() {
    auto* copy = new QAction(qt(calc::text::kCopyAction), this);
    copy->setShortcut(QKeySequence::Copy);
    connect(copy, &QAction::triggered, this, &CalculatorWindow::copyRecord);
    auto* save = new QAction(qt(calc::text::kSaveAction), this);
    save->setShortcut(QKeySequence::Save);
    connect(save, &QAction::triggered, this, &CalculatorWindow::saveRecord);
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    auto* saveDesign = new QAction(qt(calc::text::design::kSave), this);
    saveDesign->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    connect(saveDesign, &QAction::triggered, this, &CalculatorWindow::saveDesign);
    auto* openDesign = new QAction(qt(calc::text::design::kOpen), this);
    openDesign->setShortcut(QKeySequence::Open);
    connect(openDesign, &QAction::triggered, this, &CalculatorWindow::openDesign);
    const QList<QAction*> actions = {copy, save, separator, saveDesign, openDesign};
    for (QAction* action : actions) {
        action->setShortcutVisibleInContextMenu(true);
        addAction(action);
    }
    setContextMenuPolicy(Qt::ActionsContextMenu);

    // A field's own context menu offers them too, so that the keyboard's menu
    // key reaches them from wherever the focus is.
    for (QLineEdit* field : findChildren<QLineEdit*>()) {
        field->installEventFilter(this);
        field->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(field, &QWidget::customContextMenuRequested, field, [field, actions](QPoint at) {
            QMenu* menu = field->createStandardContextMenu();
            menu->addSeparator();
            menu->addActions(actions);
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(field->mapToGlobal(at));
        });
    }
    for (DisplayLabel* display : findChildren<DisplayLabel*>())
        display->installEventFilter(this);
}

// Ctrl+C in a field or display copies its selection, as usual; with nothing
// selected it is the window's copy.
bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (const QVariant field = watched->property(kLinesField); field.isValid()) {
        const auto localFile = [](const QMimeData* data) {
            return data && data->hasUrls() && data->urls().size() == 1 &&
                           data->urls().first().isLocalFile()
                       ? data->urls().first().toLocalFile()
                       : QString();
        };
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (!localFile(drag->mimeData()).isEmpty()) {
                drag->acceptProposedAction();
                return true;
            }
        } else if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            if (const QString path = localFile(drop->mimeData()); !path.isEmpty()) {
                drop->acceptProposedAction();
                const std::string name = field.toString().toStdString();
                openLinesFileFrom(name, path);
                return true;
            }
        }
    }
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        bool selected = false;
        if (auto* field = qobject_cast<QLineEdit*>(watched))
            selected = field->hasSelectedText();
        else if (auto* display = qobject_cast<QLabel*>(watched))
            selected = display->hasSelectedText();
        if (!selected) {
            event->ignore();
            return true; // not taken by the control: the window's shortcut runs
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CalculatorWindow::copyRecord() {
    const auto record = calculator_.recordOrNotice();
    if (!record)
        return;
    // The text goes to the clipboard before a notice of a link left out
    // holds the window.
    std::string leftOut;
    QApplication::clipboard()->setText(
        copiedWithLink(calc::copiedText(*record), blueprint(), calculator_.design(),
                       [&leftOut](std::string_view notice) { leftOut = notice; }));
    if (!leftOut.empty())
        showNotice(leftOut);
}

void CalculatorWindow::saveRecord() {
    const auto record = calculator_.recordOrNotice();
    if (!record)
        return;
    const QDateTime now = QDateTime::currentDateTime();
    const DialogOpen open(dialogsOpen_);
    if (const auto path =
            fileChosen(this, {.title = qt(calc::text::kSaveDialogTitle),
                              .filter = qt(calc::text::kSaveDialogFilter),
                              .saving = true,
                              .suffix = QStringLiteral("pdf"),
                              .proposed = recordFileName(qt(record->caption), now.date())}))
        saveRecordTo(*path);
}

bool CalculatorWindow::saveRecordTo(const QString& path) {
    const auto record = calculator_.recordOrNotice();
    if (!record)
        return false;
    if (const auto failure = saveRecordPdf(*record, QDateTime::currentDateTime(), path)) {
        showNotice(calc::fillFormula(
            calc::text::kSaveFailed,
            {QDir::toNativeSeparators(path).toStdString(), failure->toStdString()}));
        return false;
    }
    calculator_.designSaved();
    return true;
}

void CalculatorWindow::saveDesign() {
    if (calculator_.busy())
        return;
    // Refused before a file is asked for: no name chosen would help.
    if (const auto why = whyDesignNotSaved(blueprint(), calculator_.design())) {
        showNotice(*why);
        return;
    }
    const DialogOpen open(dialogsOpen_);
    if (const auto path = fileChosen(this, {.title = qt(calc::text::design::kSaveDialogTitle),
                                            .filter = qt(calc::text::design::kDialogFilter),
                                            .saving = true,
                                            .suffix = qt(calc::design::kExtension.substr(1)),
                                            .proposed = designFileName(blueprint())}))
        saveDesignTo(*path);
}

bool CalculatorWindow::saveDesignTo(const QString& path) {
    if (const auto why = whyDesignNotSaved(blueprint(), calculator_.design())) {
        showNotice(*why);
        return false;
    }
    // Saved, Pd handed on from another calculator still says where it came from.
    const auto& origin = calculator_.origin();
    if (const auto failure = writeDesignFile(blueprint(), calculator_.design(), path,
                                             origin ? origin->sentence : std::string())) {
        showNotice(calc::fillFormula(
            calc::text::design::kSaveFailed,
            {QDir::toNativeSeparators(path).toStdString(), failure->toStdString()}));
        return false;
    }
    calculator_.designSaved();
    return true;
}

void CalculatorWindow::openDesign() {
    if (calculator_.busy())
        return;
    std::optional<QString> path;
    {
        const DialogOpen open(dialogsOpen_);
        path = askDesignToOpen(this);
    }
    if (path)
        openDesignFrom(*path);
}

void CalculatorWindow::openLinesFile(std::string_view field) {
    if (calculator_.busy())
        return;
    namespace t = calc::text::lines_file;
    std::optional<QString> path;
    {
        const DialogOpen open(dialogsOpen_);
        path = fileChosen(this, {.title = qt(t::kDialogTitle),
                                 .filter = qt(t::kDialogFilter) + QStringLiteral(";;") +
                                           qt(calc::text::design::kAllFilesFilter)});
    }
    if (path)
        openLinesFileFrom(field, *path);
}

void CalculatorWindow::openLinesFileFrom(std::string_view field, const QString& path) {
    QFile file(path);
    const QString name = QFileInfo(path).fileName();
    if (!file.open(QIODevice::ReadOnly)) {
        showNotice(calc::language::shown(
            calc::fillFormula(calc::text::lines_file::kReadFailed, {name.toStdString()})));
        return;
    }
    // One byte past the bound is enough for the core to refuse a large file.
    const QByteArray bytes = file.read(qint64(calc::text_file::kMostLinesBytes) + 1);
    calculator_.fileOpened(field, name.toStdString(),
                           std::string_view(bytes.constData(), size_t(bytes.size())));
}

// A design of another calculator opens that calculator's window, as the main
// window's option would: this one closes then.
bool CalculatorWindow::openDesignFrom(const QString& path) {
    QPointer<CalculatorWindow> self(this);
    const auto ask = [self](std::string_view question) {
        if (!self)
            return false;
        const DialogOpen open(self->dialogsOpen_);
        return askReplaceOver(self, question);
    };
    return openDesignFile(path, {[self](std::string_view text) {
                                     if (self)
                                         self->showNotice(text);
                                 },
                                 ask});
}

bool CalculatorWindow::showDesign(const calc::FieldTexts& fields,
                                  const std::optional<calc::FieldOrigin>& origin) {
    return calculator_.openDesign(fields, origin);
}

// Once the command that asked has ended: opening the design closes this
// window, which its command must not see.
void CalculatorWindow::openDesignText(std::string_view design) {
    QTimer::singleShot(0, qApp, [text = std::string(design), dialogs = dialogsOver(this)] {
        view::openDesignText(text, dialogs);
    });
}

} // namespace view
