/*
 * Keeps the save as two maps, the texts that have landed and those still waiting, and looks among
 * the waiting ones first. A save adds its text to those and flushes, which hands them all to the
 * folder in one write and moves them over only once that succeeds. An open batch holds the flush
 * back, and a failed write leaves its texts waiting for the next flush.
 */
#include "engine/services/SaveStore.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/services/SaveFolder.h"

namespace Engine {
namespace {

std::string_view NoticeOf(SaveFolder::Recovery recovery) {
    switch (recovery) {
        case SaveFolder::Recovery::FromBackup: return "Your save could not be read. An earlier copy has been loaded.";
        case SaveFolder::Recovery::StartedAfresh: return "Your save could not be read. A new game has begun.";
        case SaveFolder::Recovery::NotNeeded: break;
    }
    return {};
}

std::string_view NoticeOf(SaveProblem problem) {
    switch (problem) {
        case SaveProblem::DiskFull: return "Your progress cannot be saved: the disk is full.";
        case SaveProblem::AnotherCopy: return "Your progress cannot be saved: another copy of the game has it.";
        case SaveProblem::FolderInTheWay: return "Your progress cannot be saved: a file is where its folder was.";
        case SaveProblem::NotAllowed: return "Your progress cannot be saved: its folder may not be written to.";
        case SaveProblem::Damage:
        case SaveProblem::DiskFault: break;
    }
    return "Your progress cannot be saved: the disk does not answer.";
}

}  // namespace

SaveBatch::SaveBatch() { ++SaveStore::Current().m_openBatches; }

// Of nested batches only the outermost one writes: with two open, the inner one brings the count
// from 2 to 1 and `Flush` returns, then the outer one brings it to 0.
SaveBatch::~SaveBatch() {
    SaveStore& store = SaveStore::Current();
    --store.m_openBatches;
    store.Flush();
}

SaveStore::SaveStore() = default;

SaveStore::~SaveStore() {
    if (m_writeProblem) Flush();  // There may be room by now.
    if (m_writeProblem || !m_folder || HasStopped() || m_folder->IsInPlace()) return;
    // A folder deleted since the last write is made again before the game goes, so that what was saved stays.
    try {
        // Nothing new is passed, so a lost database is made again from `m_stored` alone. An error
        // that left a destructor would end the program, so it is caught here.
        m_folder->Write({}, m_stored);
    } catch (const SaveDatabase::Error& error) {
        Log::Error("The save cannot be written: {}", error.what());
    }
}

SaveStore& SaveStore::Current() { return PerRun<SaveStore>(); }

void SaveStore::Open(const std::filesystem::path& folder) {
    m_folder = std::make_unique<SaveFolder>(folder);
    m_stored = m_folder->EntriesAtStart();
    m_recoveryNotice = NoticeOf(m_folder->RecoveryAtStart());
}

void SaveStore::KeepBackup() {
    if (m_folder && !m_writeProblem && !HasStopped() && m_folder->IsInPlace()) m_folder->KeepBackup(m_stored);
}

void SaveStore::OnSaveStep(std::function<void(SaveStep)> hook) {
    if (m_folder) m_folder->onSaveStep = std::move(hook);
}

void SaveStore::KeepCopy(std::string_view key) {
    const std::string* text = TextOf(key);
    if (!text) return;
    // With another text under "volume.kept-1" and none under "volume.kept-2", the copy goes to the
    // latter. Copies still waiting in a batch count too, as `TextOf` sees them.
    for (int number = 1;; ++number) {
        const std::string spareKey = Fmt("{}.kept-{}", key, number);
        const std::string* kept = TextOf(spareKey);
        if (kept && *kept == *text) return;
        if (kept) continue;
        Log::Warning("The saved \"{}\" cannot be used as it is; it is kept as \"{}\"", key, spareKey);
        SaveText(spareKey, *text);
        return;
    }
}

std::string_view SaveStore::Notice() const { return m_writeProblem ? NoticeOf(*m_writeProblem) : m_recoveryNotice; }

void SaveStore::Import(const SaveEntries& entries) {
    for (const auto& [key, text] : entries) m_pending[key] = text;
    Flush();
}

const std::string* SaveStore::TextOf(std::string_view key) const {
    for (const SaveEntries* entries : {&m_pending, &m_stored}) {
        if (const auto found = entries->find(key); found != entries->end()) return &found->second;
    }
    return nullptr;
}

// Text that is not valid JSON looks the same as an absent key here; `KeepCopy` tells them apart
// through `TextOf`.
std::optional<SaveValue> SaveStore::Find(std::string_view key) const {
    const std::string* text = TextOf(key);
    return text ? SaveValue::FromJson(*text) : std::nullopt;
}

void SaveStore::SaveText(std::string_view key, std::string text) {
    m_pending[std::string(key)] = std::move(text);
    Flush();
}

void SaveStore::Flush() {
    if (m_openBatches > 0 || m_pending.empty() || HasStopped()) return;
    m_writeProblem = WritePending();
    if (m_writeProblem) return;
    for (auto& [key, text] : m_pending) m_stored[key] = std::move(text);
    m_pending.clear();
    ++m_writeCount;
}

std::optional<SaveProblem> SaveStore::WritePending() {
    try {
        // Without a folder this counts as a success, so the values move to `m_stored` in memory.
        if (m_folder) m_folder->Write(m_pending, m_stored);
        return std::nullopt;
    } catch (const SaveDatabase::Error& error) {
        // `m_writeProblem` still holds the outcome of the write before, so a disk that stays full
        // is logged once and not at every save.
        if (m_writeProblem != error.problem) Log::Error("The save cannot be written: {}", error.what());
        return error.problem;
    }
}

}  // namespace Engine
