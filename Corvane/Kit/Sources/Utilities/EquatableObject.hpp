#pragma once

/// A base class whose instances are equal only to themselves, so that unlike objects can stand in one list and be
/// found by identity.
class EquatableObject {
public:
    EquatableObject() = default;
    EquatableObject(const EquatableObject&) = delete;
    EquatableObject& operator=(const EquatableObject&) = delete;
    virtual ~EquatableObject() = default;

    friend bool operator==(const EquatableObject& a, const EquatableObject& b) { return &a == &b; }
};
