#pragma once
#include <any>
#include <string>
#include <utility>

/// The record of one bus message. Each sender owns one record, overwrites it before every send and hands
/// the same record to every handler; handlers read it during the call and keep no reference to it.
class MessageData {
public:
    /// The message key, `MVC_<Receiver>_<Event>`; compared exactly.
    std::string Key;
    /// The payload; its type per key is fixed by the message catalogue (SysConst). May be empty.
    std::any Values;

    MessageData() = default;
    MessageData(std::string key, std::any valueObj) : Key(std::move(key)), Values(std::move(valueObj)) {}

    /// The payload if it holds exactly a T (no conversion), else nullptr. Valid until the record changes.
    template <class T> const T* ValuesAs() const { return std::any_cast<T>(&Values); }
};
