#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/base/Guid.h"

namespace tarn {

class Value;

// One named entry of a static identifier table such as `EventId`. The table's identifiers are
// made the first time any entry is read in a run, so an entry is safe to use from anywhere,
// static initialisers included. An entry reads as the identifier itself.
//
// A table is written as one list macro, each line of it naming an entry and what the table
// says of it; for a table of two events, one carrying a number and one carrying nothing:
//
//   #define TARN_TOOL_EVENTS(EVENT) EVENT(ReplayStep, int) EVENT(ReplayEnd, void)
//   struct ToolEventId {
//       TARN_ID_TABLE(ToolEventId, TARN_TOOL_EVENTS)
//       TARN_TOOL_EVENTS(TARN_EVENT_ENTRY)
//   };
//
// TARN_ID_TABLE gives the table its `Count`, its `Names` in list order and its `Ids()`; the
// second line declares one member per entry (TARN_EVENT_ENTRY, TARN_QUESTION_ENTRY or
// TARN_ID_ENTRY), numbered by its place in the list. A table that extends another one names it
// as `using Base = ...;`.
template <class Table>
class TableId {
  public:
    constexpr explicit TableId(std::size_t index) : _index(index) {}

    const Guid& Get() const { return Table::Ids()[_index]; }
    operator const Guid&() const { return Get(); }
    constexpr std::size_t Index() const { return _index; }
    std::string ToString() const { return Get().ToString(); }

    friend bool operator==(const TableId& a, const TableId& b) { return a.Get() == b.Get(); }

  private:
    std::size_t _index;
};

// An entry of an event table: the bus takes from senders, and hands to consumers, exactly a
// `Payload` (void: nothing).
template <class Table, class PayloadType>
class EventEntry : public TableId<Table> {
  public:
    using Payload = PayloadType;
    using TableId<Table>::TableId;
};

// An entry of a question table: askers pass an `Argument` (void: nothing) and get an `Answer`.
template <class Table, class ArgumentType, class AnswerType>
class QuestionEntry : public TableId<Table> {
  public:
    using Argument = ArgumentType;
    using Answer = AnswerType;
    using TableId<Table>::TableId;
};

// An identifier made at run time (by a component for its own event, or read from a screen
// file); it reads as the identifier itself, like a table's entry.
class RunTimeId {
  public:
    explicit RunTimeId(const Guid& id) : _id(id) {}
    const Guid& Get() const { return _id; }
    operator const Guid&() const { return _id; }
    std::string ToString() const { return _id.ToString(); }

  private:
    Guid _id;
};

// An event identifier made at run time, with the payload it carries declared like a table
// entry's.
template <class PayloadType>
class EventKey : public RunTimeId {
  public:
    using Payload = PayloadType;
    using RunTimeId::RunTimeId;
};

// An event whose payload nobody declares: its senders pass a Value and its consumers take one.
// It also turns a table's entry into an untyped key on purpose: `AnyEvent(EventId::ObtainKey)`
// sends whatever it is given, as a screen file could.
using AnyEvent = EventKey<Value>;

// A question identifier made at run time, with its argument and answer types.
template <class ArgumentType, class AnswerType>
class QuestionKey : public RunTimeId {
  public:
    using Argument = ArgumentType;
    using Answer = AnswerType;
    using RunTimeId::RunTimeId;
};

// A question whose argument and answer are plain Values.
using AnyQuestion = QuestionKey<Value, Value>;

// N fresh random identifiers, made in order.
template <std::size_t N>
std::array<Guid, N> NewIdTable() {
    std::array<Guid, N> ids;
    for (Guid& id : ids) {
        id = Guid::NewV4();
    }
    return ids;
}

// The place of `name` in `names`; a name that is not there stops the compilation.
template <std::size_t N>
consteval std::size_t IndexOfName(const std::array<std::string_view, N>& names,
                                  std::string_view name) {
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == name) {
            return i;
        }
    }
    throw "no such entry";
}

}  // namespace tarn

// The table-wide members of the table `Table` written as the list LIST (see TableId).
#define TARN_ID_TABLE(Table, LIST)                                                             \
    using Self = Table;                                                                        \
    static constexpr std::array Names = std::to_array<std::string_view>({LIST(TARN_ID_NAME)}); \
    static constexpr std::size_t Count = Names.size();                                         \
    static const std::array<::tarn::Guid, Count>& Ids() {                                      \
        static const std::array<::tarn::Guid, Count> ids = ::tarn::NewIdTable<Count>();        \
        return ids;                                                                            \
    }
#define TARN_ID_NAME(name, ...) #name,

// One entry of a table of plain identifiers.
#define TARN_ID_ENTRY(name, ...) \
    static constexpr ::tarn::TableId<Self> name{::tarn::IndexOfName(Names, #name)};
// One entry of an event table: the event and its payload type.
#define TARN_EVENT_ENTRY(name, payload) \
    static constexpr ::tarn::EventEntry<Self, payload> name{::tarn::IndexOfName(Names, #name)};
// One entry of a question table: the question, its argument type and its answer type.
#define TARN_QUESTION_ENTRY(name, argument, answer)                      \
    static constexpr ::tarn::QuestionEntry<Self, argument, answer> name{ \
        ::tarn::IndexOfName(Names, #name)};
