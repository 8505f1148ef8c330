/*
 * Checks that views find symbols and alert words through what the program installs: a symbol
 * folder and a localizer function. Both settings outlive the call that makes them, so the test
 * replaces them step by step and ends with the main bundle's own.
 */
#include "Lumora/Kestrel/Views/Alert.hpp"
#include "Lumora/Kestrel/Views/SymbolImage.hpp"
#include "Lumora/Kestrel/Views/ViewTexts.hpp"
#include "Lumora/Shared/MainBundle.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <QPushButton>

#include <optional>
#include <string>

namespace {

using testsupport::ModalScript;

// The title of the one button of an alert given none, as shown.
std::string defaultButtonTitle() {
    auto alert = Alert::make();
    alert->messageText = "Nothing to say";
    std::optional<int> answer;
    // The answer is scripted before the alert begins, so no one has to press the button.
    ModalScript::current().alert(Alert::firstButtonResponse);
    alert->beginModal([&](int code) { answer = code; });
    // Read before pumping, while the alert is still waiting for its answer.
    const std::string title = alert->button(Alert::firstButtonResponse)->text().toStdString();
    EXPECT_TRUE(testsupport::pumpUntil([&] { return answer.has_value(); }));
    return title;
}

TEST(ProgramResources, TheViewsTakeTheSymbolsAndTheAlertWordsTheProgramGives) {
    testsupport::TempDir symbols;
    symbols.write("lumora-test-dot.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\">"
                                         "<circle cx=\"4\" cy=\"4\" r=\"4\"/></svg>");
    setSymbolImageFolder(symbols.path());
    EXPECT_FALSE(systemOrNamed("lumora-test-dot").isNull());
    EXPECT_TRUE(systemOrNamed("checkmark").isNull()) << "the bundle's symbols are not in that folder";
    setSymbolImageFolder({});
    EXPECT_TRUE(systemOrNamed("lumora-test-dot").isNull()) << "no folder: the theme's icons only";

    setViewTextLocalizer([](std::string_view key, const auto&) { return "Fine: " + std::string(key); });
    EXPECT_EQ(defaultButtonTitle(), "Fine: AlertDefaultOKButton");
    // Without a localizer the key itself is shown, so a missing text stays visible instead of
    // leaving an empty button.
    setViewTextLocalizer(nullptr);
    EXPECT_EQ(defaultButtonTitle(), "AlertDefaultOKButton") << "no localizer: the key";

    installMainBundleInViews();
    // The symbol that was missing with the test's folder is found now, which shows that the
    // bundle's folder took its place.
    EXPECT_FALSE(systemOrNamed("checkmark").isNull());
    EXPECT_EQ(defaultButtonTitle(), TL("AlertDefaultOKButton"));
}

} // namespace
