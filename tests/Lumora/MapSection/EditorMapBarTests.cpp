#include "EditorWorld.hpp"

#include "Lumora/EditorWindow/EditorViewController.hpp"
#include "Lumora/Map/SyncRegionMapView.hpp"
#include "Lumora/MapSection/EditorMapBarController.hpp"
#include "Lumora/Support/Pump.hpp"

#include <gtest/gtest.h>

namespace {

using editortest::EditorWorld;

TEST(EditorMapBar, TheBarTakesItsMapFromThePoolUnderItsOwnNameAndGivesItBack) {
    EditorWorld world;
    ASSERT_TRUE(world.openJpegs({"one.jpg"}));
    auto bar = EditorBarController::make<EditorMapBarController>(*world.window()->editorViewController());
    EXPECT_EQ(bar->mapView(), nullptr) << "no map before the view loads";
    bar->view();
    ASSERT_NE(bar->mapView(), nullptr);
    EXPECT_EQ(bar->mapView()->autosaveName(), "EditorMapBarController");
    const auto pooled = SyncRegionMapView::poolSize();
    bar.reset();
    EXPECT_EQ(SyncRegionMapView::poolSize(), pooled + 1);
}

} // namespace
