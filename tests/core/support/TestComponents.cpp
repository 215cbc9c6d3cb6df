#include "TestComponents.h"

#include "core/attributes/Methods.h"

#include <stdexcept>

namespace Fernix::Testing {

namespace {
Journal* g_journal = nullptr;
}

Journal& TheJournal() {
    // Noting without a journal throws instead of losing the step.
    if (!g_journal) throw std::logic_error("No journal is set");
    return *g_journal;
}

void SetJournal(Journal* journal) {
    g_journal = journal;
}

void RecorderData::Describe(Platform::TypeBuilder<RecorderData>& t) {
    t.Name("CoreTest.RecorderData").Library("CoreTests").Base<IDataStruct>();
    t.Field("value", &RecorderData::value);
}

void Recorder::Describe(Platform::TypeBuilder<Recorder>& t) {
    t.Name("CoreTest.Recorder").Base<Core::Component<RecorderData, Recorder>>();
    t.Field("failCreate", &Recorder::failCreate);
    t.Field("failReady", &Recorder::failReady);
    t.Field("readRecordInInit", &Recorder::readRecordInInit);
    t.Field("quitValue", &Recorder::quitValue);
    Core::Methods::Declare(t, "Update", &Recorder::Update);
}

void Recorder::Note(const std::string& step) const {
    TheJournal().push_back(Name() + "." + step);
}

void Recorder::Create() {
    // Noted before the throw, so a failed Create still appears in the journal.
    Note("Create");
    if (failCreate) throw std::runtime_error("create failed");
}

void Recorder::Init() {
    Note("Init");
    if (readRecordInInit) Data();
}

void Recorder::Ready() {
    Note("Ready");
    if (failReady) throw std::runtime_error("ready failed");
}

void Recorder::Update() {
    Note("Update");
}

void Recorder::Quit() {
    Note("Quit");
    // Zero means the record is neither fetched nor changed.
    if (quitValue != 0) Data()->value = quitValue;
}

void DerivedRecorder::Describe(Platform::TypeBuilder<DerivedRecorder>& t) {
    t.Name("CoreTest.DerivedRecorder").Base<Recorder>();
}

void Quiet::Describe(Platform::TypeBuilder<Quiet>& t) {
    t.Name("CoreTest.Quiet").Base<Core::Component<>>();
}

void RegisterTestTypes() {
    Platform::TypeOf<Recorder>();
    Platform::TypeOf<DerivedRecorder>();
    Platform::TypeOf<Quiet>();
    Platform::TypeOf<RecorderData>();
}

} // namespace Fernix::Testing
