#pragma once

#include <memory>
#include <vector>

#include "engine/scene/sequence.h"

namespace skidline {

class Component;

/// The world's list of started sequences.
class SequenceRunner {
public:
    enum class Moment { FixedStep, Frame, EndOfFrame };

    SequenceRunner();
    ~SequenceRunner();

    SequenceHandle Start(Component& owner, Sequence sequence);
    /// Resumes, in starting order, the sequences whose wait ends at this moment.
    void Resume(Moment moment);
    /// Frees the frames of ended sequences. None may be executing.
    void Sweep();

private:
    std::vector<std::unique_ptr<SequenceRun>> runs;
};

}  // namespace skidline
