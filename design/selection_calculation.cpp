#include "design/selection_calculation.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <limits>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>
#include <variant>

#include "common/threads.h"
#include "design/section_from_catalogue.h"
#include "design/selection_notes.h"
#include "design/summary_rows.h"

namespace balka {

namespace {

constexpr std::size_t kChunkRows = 64;
// Chunks calculated ahead of the visits, per thread.
constexpr std::size_t kSlotsPerThread = 2;
constexpr std::size_t kMostHelpers = 3;
constexpr std::size_t kLeastRowsForHelpers = 2048;

// A slot holds one chunk at a time, its turns counted: 2c while it waits for chunk c to be calculated into
// it, 2c + 1 once chunk c is there (or its calculation failed). Chunk c may go into its slot only once the
// chunk before it in that slot has been visited, which gives the slot the turn 2c.
constexpr std::uint64_t kStopped = std::numeric_limits<std::uint64_t>::max();

std::uint64_t WaitingFor(std::size_t chunk) {
    return 2 * static_cast<std::uint64_t>(chunk);
}

std::uint64_t Holding(std::size_t chunk) {
    return 2 * static_cast<std::uint64_t>(chunk) + 1;
}

// A thread's calculator of rows, with the notes that would change a passing row's verdict once they are
// ready.
class TRowCalculator {
public:
    TRowCalculator(const DesignInput& input, const std::vector<LoadArrangement>& arrangements,
                   FlangeRestraint restraint, SectionDetail detail)
        : Input(input), Restraint(restraint), Main(input, arrangements, restraint, detail) {}

    // Without notes (none asked for, or not ready yet) a passing row is left unweighed.
    void Calculate(const TMarka& row, CalculatedRow& into, const SelectionNoteVariants* notes) {
        Main.Calculate(row, into);
        into.Row.NotesChangeVerdict.reset();
        if (notes != nullptr && into.Row.AllPassed) {
            WeighNotes(row, into, *notes);
        }
    }

    void WeighNotes(const TMarka& row, CalculatedRow& into, const SelectionNoteVariants& notes) {
        if (!Notes) {
            Notes.emplace(notes, Input, Restraint);
        }
        into.Row.NotesChangeVerdict = Notes->ChangesVerdict(row, into.Section);
    }

private:
    const DesignInput& Input;
    FlangeRestraint Restraint;
    TSelectionCalculator Main;
    std::optional<TSelectionNotes> Notes;
};

struct Slot {
    std::vector<CalculatedRow> Rows;
    std::size_t Count = 0;
    std::exception_ptr Failure;
    std::atomic<std::uint64_t> Turn{0};
};

// The chunks of rows, claimed in order by whichever thread is free, calculated into a ring of slots and
// visited in order by the caller.
class TOrderedChunks {
public:
    // With notesExpected and no notes yet, rows are calculated unweighed until PublishNotes.
    TOrderedChunks(const std::vector<const TMarka*>& rows, const DesignInput& input,
                   const std::vector<LoadArrangement>& arrangements, FlangeRestraint restraint,
                   bool notesExpected, const SelectionNoteVariants* notes, std::size_t threads,
                   SectionDetail detail)
        : Rows(rows),
          Input(input),
          Arrangements(arrangements),
          Restraint(restraint),
          Detail(detail),
          NotesExpected(notesExpected),
          Notes(notes),
          Chunks((rows.size() + kChunkRows - 1) / kChunkRows),
          Slots(kSlotsPerThread * threads) {
        for (std::size_t i = 0; i < Slots.size(); ++i) {
            Slots[i].Turn = WaitingFor(i);
        }
    }

    // A helper's part: calculates the next unclaimed chunk until none is left or the caller stops.
    void Help() {
        TRowCalculator calculator(Input, Arrangements, Restraint, Detail);
        for (;;) {
            const std::size_t chunk = NextChunk.fetch_add(1);
            if (chunk >= Chunks) {
                return;
            }
            Slot& slot = SlotOf(chunk);
            for (std::uint64_t turn = slot.Turn.load(); turn != WaitingFor(chunk); turn = slot.Turn.load()) {
                if (turn == kStopped) {
                    return;
                }
                WaitForChange(slot, turn);
            }
            try {
                Calculate(calculator, chunk, slot);
            } catch (...) {
                slot.Failure = std::current_exception();
            }
            if (!Pass(slot, WaitingFor(chunk), Holding(chunk))) {
                return;  // stopped meanwhile
            }
            if (slot.Failure) {
                return;
            }
        }
    }

    // The caller's part: visits every chunk in order, calculating whatever chunk no helper has taken.
    // The notes, when expected, must be published before.
    void Visit(const SectionVisitor& visit) {
        TRowCalculator calculator(Input, Arrangements, Restraint, Detail);
        const SelectionNoteVariants* notes = Notes.load(std::memory_order_acquire);
        CalculatedRow direct;
        for (std::size_t next = 0; next < Chunks; ++next) {
            Slot& slot = SlotOf(next);
            bool visited = false;
            for (std::uint64_t turn = slot.Turn.load(); turn != Holding(next); turn = slot.Turn.load()) {
                std::size_t unclaimed = NextChunk.load();
                if (unclaimed == next && NextChunk.compare_exchange_strong(unclaimed, next + 1)) {
                    // The chunk to visit is nobody's yet: calculated and visited here row by row.
                    for (std::size_t i = RowBegin(next); i < RowEnd(next); ++i) {
                        calculator.Calculate(*Rows[i], direct, notes);
                        visit(direct.Section, direct.Row);
                    }
                    visited = true;
                    break;
                }
                if (unclaimed < Chunks && unclaimed < next + Slots.size() &&
                    NextChunk.compare_exchange_strong(unclaimed, unclaimed + 1)) {
                    // A later chunk whose slot has its turn (the chunk before it there is visited):
                    // calculated ahead while the helpers finish theirs.
                    Slot& ahead = SlotOf(unclaimed);
                    Calculate(calculator, unclaimed, ahead);
                    Pass(ahead, WaitingFor(unclaimed), Holding(unclaimed));
                } else {
                    WaitForChange(slot, turn);
                }
            }
            if (!visited) {
                if (slot.Failure) {
                    std::rethrow_exception(slot.Failure);
                }
                for (std::size_t i = 0; i < slot.Count; ++i) {
                    CalculatedRow& calculated = slot.Rows[i];
                    if (NotesExpected && calculated.Row.AllPassed && !calculated.Row.NotesChangeVerdict) {
                        calculator.WeighNotes(*Rows[RowBegin(next) + i], calculated, *notes);
                    }
                    visit(calculated.Section, calculated.Row);
                }
            }
            Set(slot, WaitingFor(next + Slots.size()));
        }
    }

    // The notes ready: rows calculated from now on are weighed against them.
    void PublishNotes(const SelectionNoteVariants& notes) { Notes.store(&notes, std::memory_order_release); }

    // Sends every helper away, waiting or calculating.
    void Stop() {
        for (Slot& slot : Slots) {
            Set(slot, kStopped);
        }
    }

private:
    // Turns change under the mutex and waits are on the condition, not on the atomic itself: a wait on an
    // atomic can miss its notification where the platform has no futex (MinGW's threads under GCC 12).
    bool Pass(Slot& slot, std::uint64_t from, std::uint64_t to) {
        {
            const std::lock_guard lock(Mutex);
            if (slot.Turn.load() != from) {
                return false;
            }
            slot.Turn.store(to);
        }
        TurnChanged.notify_all();
        return true;
    }

    void Set(Slot& slot, std::uint64_t to) {
        {
            const std::lock_guard lock(Mutex);
            slot.Turn.store(to);
        }
        TurnChanged.notify_all();
    }

    void WaitForChange(Slot& slot, std::uint64_t seen) {
        std::unique_lock lock(Mutex);
        TurnChanged.wait(lock, [&] { return slot.Turn.load() != seen; });
    }

    Slot& SlotOf(std::size_t chunk) { return Slots[chunk % Slots.size()]; }
    std::size_t RowBegin(std::size_t chunk) const { return chunk * kChunkRows; }
    std::size_t RowEnd(std::size_t chunk) const { return std::min(Rows.size(), (chunk + 1) * kChunkRows); }

    void Calculate(TRowCalculator& calculator, std::size_t chunk, Slot& slot) {
        slot.Count = RowEnd(chunk) - RowBegin(chunk);
        if (slot.Rows.size() < slot.Count) {
            slot.Rows.resize(slot.Count);
        }
        for (std::size_t i = 0; i < slot.Count; ++i) {
            calculator.Calculate(*Rows[RowBegin(chunk) + i], slot.Rows[i],
                                 Notes.load(std::memory_order_acquire));
        }
    }

    const std::vector<const TMarka*>& Rows;
    const DesignInput& Input;
    const std::vector<LoadArrangement>& Arrangements;
    FlangeRestraint Restraint;
    SectionDetail Detail;
    const bool NotesExpected;
    std::atomic<const SelectionNoteVariants*> Notes;
    const std::size_t Chunks;
    std::vector<Slot> Slots;
    std::atomic<std::size_t> NextChunk{0};
    std::mutex Mutex;
    std::condition_variable TurnChanged;
};

}  // namespace

TSelectionCalculator::TSelectionCalculator(const DesignInput& input,
                                           const std::vector<LoadArrangement>& arrangements,
                                           FlangeRestraint restraint, SectionDetail detail)
    : Input(input),
      Arrangements(arrangements),
      Restraint(restraint),
      Detail(detail),
      SharedSectionData(ArrangementsShareSectionData(input, arrangements)) {}

void TSelectionCalculator::Calculate(const TMarka& row, CalculatedRow& into) {
    // The record is reused as it stands, its storage kept, so a calculator that fills the same rows again
    // allocates nothing.
    TCalculateSection& section = into.Section;
    if (Arrangements.size() < 2) {
        ReuseSectionForSelection(section, row, Input.Spans.size());
        CalculateSection(section, Input, Restraint, Detail);
        FillSelectionRow(into.Row, section, Input);
        return;
    }
    if (SharedSectionData) {
        CalculateArranged(row, into);
        return;
    }
    Blank = Fresh;
    AssignSectionForSelection(Blank, row, Input.Spans.size());
    section = Blank;
    CalculateSection(section, Input, Restraint, Detail);
    // The all-spans arrangement is the section itself; the others add their verdicts and their governing
    // rows, each weighed with its own verdicts.
    std::optional<RowWeight> governing = GoverningWeight(section, Input);
    for (std::size_t k = 1; k < Arrangements.size(); ++k) {
        Arranged = Blank;
        CalculateSection(Arranged, Arrangements[k].Input, Restraint, SectionDetail::Verdicts);
        KeepWorstVerdicts(section, Arranged);
        governing = Heavier(governing, GoverningWeight(Arranged, Arrangements[k].Input));
    }
    into.Row = SelectionRowOf(section, Input);
    if (into.Row.MassPerMetre) {  // a row the checks could judge
        into.Row.Utilisation = governing ? governing->Utilisation : std::nullopt;
    }
}

void TSelectionCalculator::CalculateArranged(const TMarka& row, CalculatedRow& into) {
    TCalculateSection& section = into.Section;
    ReuseSectionForSelection(section, row, Input.Spans.size());
    CalculateSection(section, Input, Restraint, Detail);
    Checks.Prepare(section, Input);
    // The all-parts arrangement is the section itself; the others fold their verdicts into it. Each
    // arrangement's governing row is weighed with its own verdicts.
    FlatWeight governing = Checks.Check(Input, nullptr);
    for (std::size_t k = 1; k < Arrangements.size(); ++k) {
        KeepHeavier(governing, Checks.Check(Arrangements[k].Input, &section));
    }
    FillUnweighedSelectionRow(into.Row, section);
    if (into.Row.MassPerMetre && governing.HasUtilisation) {  // a row the checks could judge
        into.Row.Utilisation = governing.Utilisation;
    }
}

std::size_t SelectionHelperThreads(std::size_t rowCount) {
    const std::size_t processors = ProcessorCount();
    if (rowCount < kLeastRowsForHelpers || processors < 2) {
        return 0;
    }
    return std::min(processors - 1, kMostHelpers);
}

namespace {

// Starts the helpers on chunks and runs callerPart on the caller's thread; an exception of callerPart stops
// the helpers. They are joined on the way out.
template <class CallerPart>
auto WithHelpers(TOrderedChunks& chunks, std::size_t helperThreads, const CallerPart& callerPart) {
    std::vector<JoiningThread> helpers;
    try {
        helpers.reserve(helperThreads);
        for (std::size_t i = 0; i < helperThreads; ++i) {
            helpers.emplace_back([&chunks] { chunks.Help(); });
        }
    } catch (const std::system_error&) {
        // A thread the system would not start: the ones started and the caller share the chunks.
    }
    try {
        return callerPart();
    } catch (...) {
        chunks.Stop();
        throw;
    }
}

}  // namespace

void CalculateRowsInOrder(const std::vector<const TMarka*>& rows, const DesignInput& input,
                          const std::vector<LoadArrangement>& arrangements, FlangeRestraint restraint,
                          std::size_t helperThreads, const SectionVisitor& visit,
                          const SelectionNoteVariants* notes, SectionDetail detail) {
    TOrderedChunks chunks(rows, input, arrangements, restraint, notes != nullptr, notes, helperThreads + 1,
                          detail);
    WithHelpers(chunks, helperThreads, [&] { chunks.Visit(visit); });
}

std::optional<Refusal> CalculateRowsInOrder(const std::vector<const TMarka*>& rows, const DesignInput& input,
                                            const std::vector<LoadArrangement>& arrangements,
                                            FlangeRestraint restraint, std::size_t helperThreads,
                                            const SectionVisitor& visit, const NotesPreparation& prepareNotes,
                                            SectionDetail detail) {
    // Declared first, the notes outlive the helpers that weigh rows against them.
    std::optional<Outcome<SelectionNoteVariants>> notes;
    TOrderedChunks chunks(rows, input, arrangements, restraint, true, nullptr, helperThreads + 1, detail);
    return WithHelpers(chunks, helperThreads, [&]() -> std::optional<Refusal> {
        notes = prepareNotes();
        if (auto* refusal = std::get_if<Refusal>(&*notes)) {
            chunks.Stop();
            return std::move(*refusal);
        }
        chunks.PublishNotes(std::get<SelectionNoteVariants>(*notes));
        chunks.Visit(visit);
        return std::nullopt;
    });
}

}  // namespace balka
