#pragma once

#include "simulation/batch_view.h"
#include "simulation/purchase_batch.h"
#include "simulation/random_source.h"

#include <string>

namespace zorvane {

// Shown instead of an automatic run that could never win.
extern const char* const kAutoBuyRefusedText;

class Simulator {
public:
    Simulator(BatchView& view, RandomSource& random);

    void buyOnce();
    void resetTallies();
    void autoBuy();

    const SimulatorTallies& tallies() const { return tallies_; }

private:
    BatchView& view_;
    PurchaseBatch batch_;
    SimulatorTallies tallies_;
};

} // namespace zorvane
