#pragma once
// The client options of a connection, as a small set over TConnectOption. Its
// byte (bit n = option n) is what TNativeConnect receives.
#include <cstdint>
#include <initializer_list>

enum TConnectOption { coCompress, coFoundRows, coIgnoreSpaces, coInteractive, coNoSchema, coODBC, coSSL };

class TConnectOptions {
public:
    constexpr TConnectOptions() = default;
    constexpr TConnectOptions(std::initializer_list<TConnectOption> options) {
        for (TConnectOption o : options) bits_ |= Bit(o);
    }
    static constexpr TConnectOptions FromByte(std::uint8_t bits) {
        TConnectOptions r;
        r.bits_ = bits;
        return r;
    }

    constexpr bool Contains(TConnectOption o) const { return (bits_ & Bit(o)) != 0; }
    constexpr void Include(TConnectOption o) { bits_ |= Bit(o); }
    constexpr void Exclude(TConnectOption o) { bits_ &= static_cast<std::uint8_t>(~Bit(o)); }
    constexpr std::uint8_t Byte() const { return bits_; }
    constexpr bool operator==(const TConnectOptions&) const = default;

    // The client library capability flags these options ask for (without the
    // multi-statement and multi-result flags every connection adds).
    unsigned long ClientFlags() const;

private:
    static constexpr std::uint8_t Bit(TConnectOption o) { return static_cast<std::uint8_t>(1u << o); }
    std::uint8_t bits_ = 0;
};
