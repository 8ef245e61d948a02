#include "engine/core/Ref.h"

#include <stdexcept>

#include "engine/core/Names.h"

namespace Engine {

// The table is process-wide, not per run: a handle left over from an earlier run must test false.
constinit std::vector<std::uint32_t> Detail::generations;

namespace {

constinit std::vector<std::uint32_t> freeSlots;
constinit std::uint64_t nextSerial = 1;

}  // namespace

void Detail::ThrowDeadRef(const std::type_info& pointerType) {
    std::string name = QualifiedTypeName(pointerType);
    name.pop_back();  // The pointer's '*'.
    throw std::logic_error("Used a handle to a " + name + " that is missing or destroyed");
}

Handled::Handled() : m_serial(nextSerial++) {
    if (freeSlots.empty()) {
        m_id.slot = static_cast<std::uint32_t>(Detail::generations.size());
        Detail::generations.push_back(1);
    } else {
        m_id.slot = freeSlots.back();
        freeSlots.pop_back();
    }
    m_id.generation = Detail::generations[m_id.slot];
}

Handled::~Handled() { Retire(); }

void Handled::Retire() {
    if (!m_id.IsLive()) return;
    // A slot whose generations have run out is left unused, so no old handle ever comes back to life.
    if (++Detail::generations[m_id.slot] != 0) freeSlots.push_back(m_id.slot);
}

}  // namespace Engine
