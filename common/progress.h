#pragma once
// How far a long command has come, and whether its user has asked it to stop. The command tells the first
// and asks the second between its pieces of work, from any of its threads; a face shows the one (a progress
// bar, "балка 12 из 36") and sets the other ("Отмена"). The core knows nothing else of the face.

#include <atomic>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <string>

namespace balka {

// What a command stopped by its user throws: whatever it was writing is left as it was before it.
class CommandCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "Команда отменена."; }
};

// A stage of a command and how far it is in it: Done of Total units.
struct ProgressState {
    std::string Stage;  // "Проверка балок", "Отчеты балок", "PDF", "Подбор"
    std::string Unit;  // the unit counted, as "<unit> 12 из 36" names it: "балка", "страница", "сечение"
    std::size_t Done = 0;
    std::size_t Total = 0;

    bool operator==(const ProgressState&) const = default;
};

class CommandProgress {
public:
    // changed, when given, is called after every change of the state or of the request to stop, on the thread
    // that made it: it must be safe to call from several threads at once.
    explicit CommandProgress(std::function<void()> changed = {});
    CommandProgress(const CommandProgress&) = delete;
    CommandProgress& operator=(const CommandProgress&) = delete;

    // A new stage of total units, none done yet.
    void Start(std::string stage, std::string unit, std::size_t total);
    // units more done.
    void Advance(std::size_t units = 1);
    ProgressState State() const;

    void Cancel();
    bool IsCancelled() const { return Cancelled_.load(); }

private:
    std::function<void()> Changed_;
    mutable std::mutex Mutex_;
    ProgressState State_;
    std::atomic<bool> Cancelled_{false};
};

// The same for a command run without a face to tell (progress null): nothing told, never stopped.
void StartStage(CommandProgress* progress, std::string stage, std::string unit, std::size_t total);
void AdvanceStage(CommandProgress* progress, std::size_t units = 1);
// Throws CommandCancelled once the user has asked the command to stop.
void StopIfCancelled(const CommandProgress* progress);

// "Подбор для всех: балка 12 из 36".
std::string ProgressText(const ProgressState& state);

}  // namespace balka
