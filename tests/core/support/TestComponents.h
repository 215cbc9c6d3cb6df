#pragma once
// Small components whose life cycle lands in a journal, for the start-up and quit tests.

#include "core/components/Component.h"
#include "core/serialization/IDataStruct.h"

#include <string>
#include <vector>

namespace Fernix::Testing {

using Journal = std::vector<std::string>;
// The journal of the test that runs (set by CoreTest).
Journal& TheJournal();
void SetJournal(Journal* journal);

class RecorderData : public IDataStruct {
    FERNIX_REFLECTED(RecorderData)
public:
    int value = 0;
    static void Describe(Platform::TypeBuilder<RecorderData>& t);
};

// Notes "<name>.<step>" for every step; its fields make steps fail or touch its record.
class Recorder : public Core::Component<RecorderData, Recorder> {
    FERNIX_REFLECTED(Recorder)
public:
    bool failCreate = false;
    bool failReady = false;
    bool readRecordInInit = false;
    int quitValue = 0; // written into the record at Quit when not 0

    void Create() override;
    void Quit() override;
    void Update();
    static void Describe(Platform::TypeBuilder<Recorder>& t);

protected:
    void Init() override;
    void Ready() override;
    void Note(const std::string& step) const;
};

// A subclass: the singleton lookup of Recorder must not take it, nor it a Recorder.
class DerivedRecorder : public Recorder {
    FERNIX_REFLECTED(DerivedRecorder)
public:
    static void Describe(Platform::TypeBuilder<DerivedRecorder>& t);
};

// A component without "Update" or "OnGUI".
class Quiet : public Core::Component<> {
    FERNIX_REFLECTED(Quiet)
public:
    static void Describe(Platform::TypeBuilder<Quiet>& t);
};

void RegisterTestTypes();

} // namespace Fernix::Testing
