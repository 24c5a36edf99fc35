#include "sandbox/packages/simulated_package.h"

#include <fstream>

#include "platform/base/format.h"
#include "platform/engine/engine.h"
#include "platform/engine/mailbox.h"
#include "sandbox/packages/courier.h"

namespace Mirel::Sandbox {

using namespace Platform;

SimulatedPackage::SimulatedPackage(std::string name, Engine& engine, std::shared_ptr<Courier> courier)
    : _name(std::move(name)), _engine(engine), _courier(std::move(courier)) {}

void SimulatedPackage::Later(Action work) const {
    if (!silent) _engine.MainThread()->Post(std::move(work));
}

void SimulatedPackage::Deliver(Action call) const { _courier->Deliver(std::move(call)); }

void SimulatedPackage::Record(std::string_view call, std::string_view name, const Parameters& parameters) const {
    std::string line = Parameters{{"package", _name}, {"call", call}, {"name", name}}.ToJson();
    line.insert(line.size() - 1, ",\"parameters\":" + parameters.ToJson());
    // As with a real package, what cannot be stored is lost, and the app does not hear of it.
    std::ofstream(Format("{0}/{1}", _engine.DataFolder(), AnalyticsFile), std::ios::app) << line + '\n';
}

}  // namespace Mirel::Sandbox
