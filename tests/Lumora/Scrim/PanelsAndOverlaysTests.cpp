/*
 * Runs a preference window, two overlays and a token field as real Qt widgets and checks what a
 * user would see of them. Fakes supply the panes of the preference window, and the overlay tests
 * share a helper that builds a plain document window. Effects that come by timer or on a later
 * turn are awaited by pumping the event loop, so a check placed before a pump sees the state from
 * before the effect. The screenshots are only written, not compared here.
 */
#include "Lumora/Kestrel/Views/Editing.hpp"
#include "Lumora/Kestrel/Views/SymbolImage.hpp"
#include "Lumora/Kestrel/Views/TokenField.hpp"
#include "Lumora/Lodestar/PreferencePanelController.hpp"
#include "Lumora/Scrim/MessageOverlay.hpp"
#include "Lumora/Scrim/ProgressOverlay.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

namespace {

using testsupport::pumpUntil;
using testsupport::Screenshot;

// A pane whose texts are fixed at construction and also feed its content: the title General gives
// the row label "General style:" and the tool tip "General preferences".
class FakePane : public PreferencePanel {
public:
    FakePane(std::string identifier, std::string title, std::string symbol)
        : identifier_(std::move(identifier))
        , title_(std::move(title))
        , symbol_(std::move(symbol)) {}

    QWidget* panelView() override {
        // Built on the first call and then handed out again. The visibility checks in the test
        // rely on this: a new widget per call would never be the one the window shows.
        if (!view_) {
            view_ = new QWidget;
            auto* form = new QFormLayout(view_);
            form->setContentsMargins(30, 24, 30, 24);
            auto* choice = new QComboBox;
            choice->addItems({"Medium", "Short", "Long"});
            form->addRow(QString::fromStdString(title_ + " style:"), choice);
            form->addRow("", new QCheckBox("Notify when a task completes"));
        }
        return view_;
    }
    std::string panelIdentifier() const override { return identifier_; }
    std::string panelTitle() const override { return title_; }
    QIcon panelIcon() const override { return systemOrNamed(symbol_); }
    std::string panelToolTip() const override { return title_ + " preferences"; }

private:
    std::string identifier_, title_, symbol_;
    // Null until panelView first runs; this class never deletes the widget.
    QWidget* view_ = nullptr;
};

class FakePreferences : public PreferencePanelController {
public:
    // Counts the runs of setupInitialPanels, to show that closing and reopening the window does
    // not build the panes again.
    int setups = 0;

protected:
    void setupInitialPanels() override {
        ++setups;
        showToolbarAsControl = true;
        // The order here is the order in the toolbar and the index that selectPanel takes: 0 is
        // General, 1 is Edition.
        setPanels({std::make_shared<FakePane>("GeneralPreferencesPanelID", "General", "gearshape"),
                   std::make_shared<FakePane>("EditionPreferencesPanelID", "Edition", "square.and.pencil")});
    }
};

TEST(Preferences, APanelWindowShowsItsPanesInOrderAndSwitchesBetweenThem) {
    auto preferences = std::make_shared<FakePreferences>();
    preferences->showWindow();
    QWidget* window = preferences->window();
    window->resize(520, 240);
    EXPECT_EQ(preferences->setups, 1);
    // The first pane is selected on showing, and the window takes its title from the selected
    // pane.
    EXPECT_EQ(window->windowTitle(), "General");
    std::vector<QString> titles, tips;
    // A toolbar may also hold actions without text, such as separators, so only those with text
    // are counted as panes.
    for (QAction* action : preferences->panelToolbar()->actions())
        if (!action->text().isEmpty()) {
            titles.push_back(action->text());
            tips.push_back(action->toolTip());
        }
    EXPECT_EQ(titles, (std::vector<QString>{"General", "Edition"}));
    EXPECT_EQ(tips, (std::vector<QString>{"General preferences", "Edition preferences"}));
    Screenshot::write(*window, "foundation-preference-panels");

    preferences->selectPanel(1);
    EXPECT_EQ(preferences->selectedPanelIndex(), 1u);
    EXPECT_EQ(window->windowTitle(), "Edition");
    EXPECT_TRUE(preferences->panels()[1]->panelView()->isVisible());
    EXPECT_FALSE(preferences->panels()[0]->panelView()->isVisible());
    // An index past the end is ignored: with two panes, 5 leaves the selection at 1.
    preferences->selectPanel(5);
    EXPECT_EQ(preferences->selectedPanelIndex(), 1u);
    preferences->close();
    preferences->showWindow();
    EXPECT_EQ(preferences->setups, 1) << "the window and its panes are kept";
}

// The caller owns the window, and the window owns the label it is given as central widget. It is
// already shown on return, as the overlays are laid over it and compared with its geometry.
QMainWindow* documentWindow() {
    auto* window = new QMainWindow;
    auto* content = new QLabel("IMG_0042.JPG\nIMG_0043.JPG\nIMG_0044.JPG");
    content->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    content->setMargin(12);
    window->setCentralWidget(content);
    window->resize(520, 360);
    window->show();
    return window;
}

TEST(Overlays, AMessageShowsOverTheWindowAndGoesByItself) {
    std::unique_ptr<QMainWindow> window(documentWindow());
    // Declared after the window and therefore destroyed before it, while the widget it was shown
    // on still exists.
    MessageOverlay overlay;
    // Kept short so that the wait below, which allows up to 5000 ms, normally ends early.
    overlay.displayDuration = 0.2;
    overlay.image = systemOrNamed("checkmark");
    overlay.message = "Tasks done";
    overlay.show(window.get());
    ASSERT_TRUE(overlay.isShown());
    EXPECT_EQ(overlay.view()->parentWidget(), window.get());
    // The message has to lie within the window but need not fill it, whereas the progress overlay
    // must match the window's rectangle exactly.
    EXPECT_TRUE(window->rect().contains(overlay.view()->geometry()));
    Screenshot::write(*window, "foundation-message-overlay");
    EXPECT_TRUE(pumpUntil([&] { return !overlay.isShown(); }, std::chrono::milliseconds(5000)));
    // Without a window to lie on, show leaves the overlay hidden.
    overlay.show(nullptr);
    EXPECT_FALSE(overlay.isShown());
}

TEST(Overlays, AProgressOverlayCoversTheWindowAndTakesItsClicks) {
    std::unique_ptr<QMainWindow> window(documentWindow());
    auto* button = new QPushButton("Save", window->centralWidget());
    button->move(20, 80);
    // A child added to a window that is already visible stays hidden until it is shown itself.
    button->show();
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });

    ProgressOverlay overlay;
    overlay.setTitle("Importing keywords");
    overlay.setSubtitle("Reading the thesaurus file…");
    overlay.show(window.get());
    ASSERT_TRUE(overlay.isShown());
    EXPECT_EQ(overlay.view()->geometry(), window->rect());
    Screenshot::write(*window, "foundation-progress-overlay");
    // Aims at the button's centre, translated into window coordinates, while the overlay is up;
    // the count must stay at 0.
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, button->mapTo(window.get(), button->rect().center()));
    EXPECT_EQ(clicks, 0);
    window->resize(640, 400);
    // Lets the events of the resize arrive before the overlay's geometry is compared with the new
    // size.
    testsupport::pumpEvents();
    EXPECT_EQ(overlay.view()->geometry(), window->rect());
    overlay.setSubtitle("Writing the keywords…");
    EXPECT_EQ(overlay.subtitle(), "Writing the keywords…");

    overlay.hide();
    EXPECT_FALSE(overlay.isShown());
    // The counterpart to the check above: with the overlay hidden, a click on the button is
    // counted, so the connection itself works.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

// Follows the tokens and the number of onChange calls together. Setting tokens from code is
// silent; a token added by typing or removed by Backspace calls it once.
TEST(TokenFields, TypedTextBecomesTokensAndBackspaceRemovesTheLast) {
    QWidget window;
    auto* field = new TokenField(&window);
    field->setGeometry(10, 10, 460, 30);
    window.resize(480, 50);
    window.show();
    int changes = 0;
    field->onChange = [&] { ++changes; };
    field->setTokens({"Holiday", "Beach"});
    field->editor()->setFocus();
    // The first comma turns Sunset into a token, the blank text before the second is dropped, and
    // Return takes Family. That makes two changes, not three.
    QTest::keyClicks(field->editor(), "Sunset,  ,Family");
    QTest::keyClick(field->editor(), Qt::Key_Return);
    EXPECT_EQ(field->tokens(), (std::vector<std::string>{"Holiday", "Beach", "Sunset", "Family"}));
    EXPECT_EQ(changes, 2);
    Screenshot::write(window, "foundation-token-field");
    // Return left the editor empty, so Backspace removes the whole token Family, the third change.
    QTest::keyClick(field->editor(), Qt::Key_Backspace);
    EXPECT_EQ(field->tokens(), (std::vector<std::string>{"Holiday", "Beach", "Sunset"}));
    QTest::keyClicks(field->editor(), "Night");
    // Night has no separator after it and is still plain text. Ending the window's editing makes
    // it a token, the fourth change, so the editor's focus is awaited first.
    ASSERT_TRUE(pumpUntil([&] { return field->editor()->hasFocus(); }));
    ASSERT_TRUE(endEditing(&window));
    EXPECT_EQ(field->tokens(), (std::vector<std::string>{"Holiday", "Beach", "Sunset", "Night"}))
        << "the window ending its editing takes the typed text";
    EXPECT_EQ(changes, 4);
    field->editor()->setFocus();

    field->editor()->setText("draft");
    field->editor()->selectAll();
    ASSERT_TRUE(pumpUntil([&] { return field->editor()->hasFocus(); }));
    // The selection is still there straight after the call and gone once pending events have run,
    // with the cursor at 5, the end of "draft".
    field->asyncUnselectAll();
    EXPECT_TRUE(field->editor()->hasSelectedText()) << "deferred to a later turn";
    testsupport::pumpEvents();
    EXPECT_FALSE(field->editor()->hasSelectedText());
    EXPECT_EQ(field->editor()->cursorPosition(), 5);
}

} // namespace
