#pragma once

#include "design_record.h"
#include "window.h"

#include <QPoint>
#include <QSize>
#include <QWidget>

#include <optional>
#include <vector>

class QAbstractButton;
class QLabel;
class QLineEdit;
class OptionButton;
class QAction;

namespace view {

// A text the example or clear action writes into a field.
struct FieldText {
    QLineEdit* field;
    const char* text;
};

// One window's parts and data, given to CalculatorWindow after setupUi.
struct CalculatorDesign {
    QString question; // what the window answers, for its design record
    QColor background;
    QColor text;     // of the labels and options on the background
    QPoint topLeft;  // the designed place of the window
    QSize outerSize; // and its designed outer size, at 96 dpi
    QLabel* picture;
    std::vector<QLineEdit*> inputs; // the data fields, in reading order; the
                                    // keyboard focus starts in the first
    std::vector<QWidget*> results;  // the results, in reading order; the labels
                                    // among them are its displays
    // The two examples write their texts in order; "Azzera" empties the
    // fields in order, then the displays.
    OptionButton* example2N3055;
    std::vector<FieldText> data2N3055;
    OptionButton* exampleTBA800;
    std::vector<FieldText> dataTBA800;
    OptionButton* clear;
    std::vector<QLineEdit*> clearOrder;
    QAbstractButton* calculate;
    void (*calculation)(calc::Window&);
    QAbstractButton* close;
};

// What the three calculator windows have in common: a top-level window that
// is discarded when closed, carries out its commands and its example and
// clear actions, and gives the calculation commands its controls by name.
class CalculatorWindow : public QWidget, public calc::Window {
    Q_OBJECT

  public:
    QString Msg; // the text of the notice being shown

    // The window operations of the calculation commands.
    std::string fieldText(std::string_view field) const override;
    void setFieldText(std::string_view field, std::string_view text) override;
    void setLabelText(std::string_view label, std::string_view text) override;
    void setLabelVisible(std::string_view label, bool visible) override;
    void setCommandEnabled(std::string_view command, bool enabled) override;
    void showNotice(std::string_view text) override;
    std::string decimalSeparator() const override;
    void showCalculation(const calc::Calculation& done) override;

    // Ctrl+C: the last calculation's data, results and notices as text.
    void copyRecord();
    // Ctrl+S: the last calculation as a one-page PDF, where the user says.
    void saveRecord();
    // The same, to `path` without asking; false when a notice said why not.
    bool saveRecordTo(const QString& path);

  protected:
    CalculatorWindow();

    // After setupUi: colours, fonts, icon, picture, accessibility, actions and
    // the window's place.
    void setUp(const CalculatorDesign& design);
    // All of setUp but the place, for a window that adds its own parts first.
    void prepare(const CalculatorDesign& design);
    void place(const CalculatorDesign& design);

    // Runs a command and keeps what it calculated: the picture shows its
    // numbers, and copy and save have a record.
    void run(void (*command)(calc::Window&));

    // The control a command names; a name the window does not have is a
    // programming error, and stops the program in every build.
    template <class Control> Control* control(std::string_view name) const;

  private:
    void addRecordActions();
    void showPlainPicture();
    bool changedSinceRecord() const;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QString question_;
    QLabel* picture_ = nullptr;
    std::vector<QLineEdit*> inputs_;
    std::vector<QWidget*> results_;

    bool running_ = false;
    QStringList noticesOfRun_;
    std::optional<calc::Calculation> calculatedInRun_;
    std::optional<DesignRecord> record_;
    std::vector<std::pair<QLineEdit*, QString>> fieldsAtRecord_;
};

} // namespace view
