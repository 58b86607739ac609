/*
 * Registers the list view, its base cell and the test list with the component registry, under the
 * names that screen files use.
 */
#include "core/ui/RegisterCoreUiComponents.h"

#include "core/ui/ListView.h"
#include "core/ui/ListViewCell.h"
#include "core/ui/TestListView.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UiBindings.h"

namespace tarn {

void RegisterCoreUiComponents(ComponentRegistry& registry) {
    registry.Register<ListView>("ListView")
        .Custom("onCellVisibilityChanged",
                [](ListView& list, const nlohmann::json& j, FieldContext& ctx) {
                    return UiBindings::Read(j, ctx, [&list](std::function<void()> call) {
                        // Bound calls take no arguments, so the row and the flag are dropped: they
                        // run both when a cell is added and when one is removed.
                        list.onCellVisibilityChanged.AddListener([call](int, bool) { call(); });
                    });
                });
    registry.Register<ListViewCell>("ListViewCell");
    registry.Register<TestListView>("TestListView")
        .Field("cellTemplate", &TestListView::cellTemplate);
}

}  // namespace tarn
