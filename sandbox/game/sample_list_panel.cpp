/*
 * Fills a scroll view by giving it a row count and a factory for cells, which write their number
 * whenever they are given an index.
 */
#include "sample_list_panel.h"

#include "framework/scroll/u_loop_scroll_view.h"
#include "framework/ui/ui_text.h"
#include "platform/toolkit/button.h"

namespace Mirel::Sample {

using namespace Framework;

namespace {

constexpr int RowCount = 100'000;

class Row final : public ULoopCellBase {
    void Init() override { _label = RectTrans()->Find("Text")->Owner()->GetComponent<UIText>(); }
    // Indices start at 0 and the numbers shown at 1, so index 99,999 reads 100000.
    void ChangeCell(int index) override { _label->SetLocale("sample_row", "main", {std::to_string(index + 1)}); }

    Ref<UIText> _label;
};

}  // namespace

void SampleListPanel::OnPostUIAssemble() {
    Widget<Button>("btn_close")->onClick.Add([this] { Close(UIOperation::Click); });
    Widget<ULoopScrollView>("List")->InitWithData(RowCount, [] { return std::make_shared<Row>(); });
}

}  // namespace Mirel::Sample
