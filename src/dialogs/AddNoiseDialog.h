#pragma once

#include "dialogs/AmountDialog.h"

#include <cstdint>

class QCheckBox;

namespace ornell {

class Random;

// Adds random noise, in colour or in grey. Every hand-over draws a new pattern: its seed
// comes from `random`, which must outlive the dialog, and the operation keeps it, so the
// preview and the full-size result of one hand-over are alike.
class AddNoiseDialog : public AmountDialog {
    Q_OBJECT

public:
    AddNoiseDialog(Random& random, QWidget* parent = nullptr);

    // The seed of the last operation handed over.
    std::uint64_t seed() const { return m_seed; }

protected:
    PictureOperation operation() const override;

private:
    Random& m_random;
    QCheckBox* m_monochromaticBox;
    // Drawn anew each time the operation is asked for, that is at each hand-over.
    mutable std::uint64_t m_seed = 0;
};

} // namespace ornell
