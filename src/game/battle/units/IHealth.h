/*
 * Lets code read a unit's health without knowing its class.
 */
#pragma once

class IHealth {
public:
    virtual ~IHealth() = default;

    virtual float CurrentHealth() const = 0;
    virtual float MaxHealth() const = 0;
};
