/*
 * Sets up the scroll view beside it on the first frame, then writes each item's index when the
 * view calls back.
 */
#include "test_loop.h"

#include "platform/base/enum_names.h"
#include "platform/base/format.h"
#include "platform/device/keyboard.h"
#include "platform/engine/engine.h"
#include "platform/engine/fields.h"
#include "platform/toolkit/text.h"

namespace Mirel::Sample {

using namespace Framework;

void TestLoop::DescribeFields(Fields& fields) { fields("goToIndex", goToIndex); }

void TestLoop::OnFirstFrame() {
    // ShowItem reads this member, so it must be set before Init hands the callback over.
    _loopScrollView = Owner()->GetComponent<LoopScrollView>();
    _loopScrollView->Init({this, &TestLoop::ShowItem});
    _loopScrollView->ItemCount(130);
    _loopScrollView->GoToIndex(goToIndex);
}

void TestLoop::OnFrame() {
    // The field is read at each press, so a value changed meanwhile takes effect.
    if (Keyboard::Current().WasPressed('a')) _loopScrollView->GoToIndex(goToIndex);
}

void TestLoop::ShowItem(const Ref<Transform>& item, int index) {
    item->Find("Text")->Owner()->GetComponent<Text>()->SetText(std::to_string(index));
    LogError(Format("{0} {1}", index, EnumName(_loopScrollView->GetCellShowType(50))));
}

}  // namespace Mirel::Sample
