#pragma once

#include "engine/core/Ref.h"

namespace Corvane {

/// One named piece of the save. It lists what is stored with `SaveFields`, as `Engine::SaveCodec` describes.
class ISaveObject : public Engine::Handled {
public:
    /// Called before it is stored, to bring its fields up to date.
    virtual void Flush() = 0;
};

template <class T>
class SimpleSave final : public ISaveObject {
public:
    T Value() const { return value; }
    void SetValue(T newValue) { value = newValue; }

    void Flush() override {}
    static void SaveFields(auto& self, auto&& field) { field("value", self.value); }

private:
    T value{};
};

using SimpleIntSave = SimpleSave<int>;
using SimpleFloatSave = SimpleSave<float>;
using SimpleBoolSave = SimpleSave<bool>;

}  // namespace Corvane
