#pragma once

#include <memory>

namespace balka {

// Kind codes of the loads and of their elementary forms; TLoading keeps the smaller codes first.
enum LoadKind : int {
    DistributedLoadKind = 0,  // uniformly distributed over [GetStart(), GetEnd()], GetValue() in kgf/m
    PointLoadKind = 1,        // a force GetValue() in kgf at GetStart(), which equals GetEnd()
};

// Elementary load: the intensity of one load combination over a stretch of the beam, or the force
// of one combination at a point. This is what the solver and the beam calculation work with.
class TSimpleLoad {
public:
    virtual ~TSimpleLoad() = default;

    virtual double GetValue() const { return Value; }
    virtual int GetStart() const { return Start; }
    virtual int GetEnd() const { return 0; }
    // A LoadKind code.
    virtual int GetKind() const { return Kind; }

protected:
    TSimpleLoad(int kind, int start, double value) : Kind(kind), Start(start), Value(value) {}
    TSimpleLoad(const TSimpleLoad&) = default;
    TSimpleLoad& operator=(const TSimpleLoad&) = default;

    int Kind;
    int Start;     // mm
    double Value;  // kgf/m, or kgf for a point load; downward positive
};

// Uniformly distributed elementary load over [Start, End].
class TSimpleLinearLoad : public TSimpleLoad {
public:
    TSimpleLinearLoad(double value, int start, int end)
        : TSimpleLoad(DistributedLoadKind, start, value), End(end) {}

    int GetEnd() const override { return End; }

private:
    int End;  // mm
};

// Elementary force at one position: its stretch begins and ends there.
class TSimplePointLoad : public TSimpleLoad {
public:
    TSimplePointLoad(double value, int position) : TSimpleLoad(PointLoadKind, position, value) {}

    int GetEnd() const override { return Start; }
};

// Load combination whose intensity CreateSimpleLoad derives.
enum SimpleLoadMode : int {
    NormativeMode = 0,  // Value
    DesignMode = 1,     // Value * LoadFactor
    LongTermMode = 2,   // Value * LongTermShare
};

// User-level load: the normative intensity with its load factor and long-term share, so that one
// load case serves the normative, design and long-term combinations.
class TLoad {
public:
    virtual ~TLoad() = default;

    virtual double GetValue() const { return Value; }
    virtual double GetLoadFactor() const { return LoadFactor; }
    virtual double GetLongTermShare() const { return LongTermShare; }
    virtual int GetStart() const { return Start; }
    virtual int GetEnd() const { return 0; }
    virtual int GetKind() const { return Kind; }

    // A new elementary load of the given SimpleLoadMode, owned by the caller; none from the base.
    virtual std::unique_ptr<TSimpleLoad> CreateSimpleLoad(int mode) const;

protected:
    TLoad(int kind, double value, double loadFactor, double longTermShare, int start)
        : Kind(kind), Value(value), LoadFactor(loadFactor), LongTermShare(longTermShare), Start(start) {}
    TLoad(const TLoad&) = default;
    TLoad& operator=(const TLoad&) = default;

    // The value of the combination of a SimpleLoadMode; throws std::invalid_argument naming the caller
    // for a mode other than 0, 1 or 2.
    double CombinationValue(int mode, const char* caller) const;

    int Kind;
    double Value;          // normative intensity, kgf/m, or force, kgf
    double LoadFactor;     // load factor
    double LongTermShare;  // long-term share (1.0 for a permanent load)
    int Start;             // mm
};

// Load of constant intensity over the stretch [Start, End].
class TLinearLoad : public TLoad {
public:
    TLinearLoad(double value, double loadFactor, double longTermShare, int start, int end)
        : TLoad(DistributedLoadKind, value, loadFactor, longTermShare, start), End(end) {}

    int GetEnd() const override { return End; }

    // Throws std::invalid_argument for a mode other than 0, 1 or 2.
    std::unique_ptr<TSimpleLoad> CreateSimpleLoad(int mode) const override;

private:
    int End;  // mm
};

// Force of Value kgf at the position Start; GetEnd() is the same position, so the load's stretch has
// no length.
class TPointLoad : public TLoad {
public:
    TPointLoad(double value, double loadFactor, double longTermShare, int position)
        : TLoad(PointLoadKind, value, loadFactor, longTermShare, position) {}

    int GetEnd() const override { return Start; }

    // Throws std::invalid_argument for a mode other than 0, 1 or 2.
    std::unique_ptr<TSimpleLoad> CreateSimpleLoad(int mode) const override;
};

}  // namespace balka
