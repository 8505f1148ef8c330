#pragma once

#include "Corvane/Kit/Sources/Helpers/RawDescriptionError.hpp"

/// Thrown by `decodeDict` when a member name of a coded dictionary names no key of the key type.
class KeyedDecodingContainerDictCodingError : public RawDescriptionError {
public:
    static KeyedDecodingContainerDictCodingError unexpectedRawRepresentableKeyValue() {
        return KeyedDecodingContainerDictCodingError("Unexpected raw representable key value");
    }

private:
    using RawDescriptionError::RawDescriptionError;
};
