#pragma once

// A display whose period follows the statistics period: brought back inside the default range after the
// school year's dates change.
class IFicheAvecPeriode {
public:
    virtual ~IFicheAvecPeriode() = default;
    virtual void ReinitialiserPeriode() = 0;
};
