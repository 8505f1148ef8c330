#include "VellumWorld.hpp"

#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/Kestrel/Views/ModalSession.hpp"
#include "Lumora/Map/MapView.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/TagInspector/TagValueTableModel.hpp"
#include "Lumora/TagInspector/TagValueTableView.hpp"
#include "Support/Command.hpp"
#include "Vellum/PhotoEditingViewController.hpp"
#include "Vellum/PhotoEditingWindowController.hpp"
#include "Vellum/VellumBundle.hpp"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QToolButton>

namespace {

// The suite runs as the program does: with the viewer's bundle and settings.
class VellumEnvironment : public ::testing::Environment {
public:
    void SetUp() override { installVellumBundle(); }
};

[[maybe_unused]] const auto* const environment = ::testing::AddGlobalTestEnvironment(new VellumEnvironment);

} // namespace

namespace vellumtest {

std::filesystem::path makePicture(const std::filesystem::path& path, QSize size,
                                  const std::vector<std::string>& exiftoolArguments) {
    std::filesystem::create_directories(path.parent_path());
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, QColor(20, 60, 200));
    gradient.setColorAt(1, QColor(240, 150, 30));
    painter.fillRect(picture.rect(), gradient);
    painter.end();
    EXPECT_TRUE(picture.save(QString::fromStdString(path.string()), "JPEG")) << path;
    if (!exiftoolArguments.empty()) {
        auto arguments = exiftoolArguments;
        arguments.insert(arguments.end(), {"-overwrite_original", path.string()});
        testsupport::exiftool(arguments);
    }
    return path;
}

VellumWorld::VellumWorld(TagSets tagSets) {
    if (tagSets == TagSets::asLoaded)
        return;
    bool loaded = false;
    PhotoEditingViewController::loadTagSets([] { ADD_FAILURE() << "the viewer quit"; }, [&loaded] { loaded = true; });
    EXPECT_TRUE(loaded) << "the stored tag set was refused";
}

VellumWorld::~VellumWorld() {
    if (!window_)
        return;
    window_->close();
    // As the program does before it ends: the tasks and the table's reload end on the main queue.
    testsupport::waitForTasksIdle();
    testsupport::pumpUntil([this] { return !viewer().tagValueTable()->hasPendingReloads(); });
    testsupport::pumpEvents();
}

PhotoEditingViewController& VellumWorld::viewer() const {
    return *window_->contentController();
}

void VellumWorld::start(const std::filesystem::path& file) {
    window_ = std::make_shared<PhotoEditingWindowController>(file);
    window_->open();
}

bool VellumWorld::open(const std::filesystem::path& file) {
    start(file);
    return testsupport::pumpUntil([this] { return !viewer().isLoading(); }) && waitForTable();
}

bool VellumWorld::waitForTable() const {
    const auto& table = viewer().tagValueTable();
    return testsupport::pumpUntil([&] {
        const auto content = table->content();
        return content->request.editors == table->latestRequest().editors &&
               content->request.selection == table->latestRequest().selection &&
               content->request.filter == table->latestRequest().filter && !table->hasPendingReloads() &&
               viewer().tableModel()->content() == content;
    });
}

bool VellumWorld::answered() const {
    const bool done = testsupport::pumpUntil([this] {
        return testsupport::ModalScript::current().remaining() == 0 && !ModalSession::attachedSheet(window_->window());
    });
    testsupport::pumpEvents();
    return done;
}

bool VellumWorld::settle() const {
    auto& controller = viewer();
    const bool faded = testsupport::pumpUntil([&] {
        for (const QWidget* view :
             {static_cast<QWidget*>(controller.placeholderTextField()),
              static_cast<QWidget*>(controller.valueTableView()), static_cast<QWidget*>(controller.jumpPopUpButton())})
            if (view->graphicsEffect())
                return false;
        return true;
    });
    testsupport::pumpUntil([] { return false; }, MapView::animationDuration() + std::chrono::milliseconds(200));
    return faded;
}

std::optional<int> VellumWorld::row(const TagName& name) const {
    const auto& entries = viewer().tableModel()->content()->entries;
    for (std::size_t index = 0; index < entries.size(); ++index)
        if (const auto* value = entries[index].asValue(); value && value->tagItem.name == name)
            return static_cast<int>(index);
    return std::nullopt;
}

std::vector<int> VellumWorld::headerRows() const {
    std::vector<int> rows;
    const auto& entries = viewer().tableModel()->content()->entries;
    for (std::size_t index = 0; index < entries.size(); ++index)
        if (entries[index].asSection())
            rows.push_back(static_cast<int>(index));
    return rows;
}

bool VellumWorld::select(const platform::IndexSet& rows) const {
    selectOnlyRows(*viewer().valueTableView(), rows);
    return testsupport::pumpUntil([&] { return viewer().tagValueTable()->content()->selection == rows; }) &&
           waitForTable();
}

} // namespace vellumtest
