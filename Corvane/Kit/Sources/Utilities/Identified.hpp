#pragma once

#include <memory>

/// A box around a value without equality of its own (a function): two boxes are equal only when they are the same.
template <class T> class Identified {
public:
    explicit Identified(T value)
        : value(std::move(value)) {}

    T value;

    /// A new box holding a copy of the value; not equal to this one.
    std::shared_ptr<Identified> copy() const { return std::make_shared<Identified>(value); }

    friend bool operator==(const Identified& a, const Identified& b) { return &a == &b; }
};
