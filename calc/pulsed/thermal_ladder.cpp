// SPDX-License-Identifier: GPL-3.0-or-later
#include "pulsed/thermal_ladder.h"

#include "pulsed/double_double.h"

#include <algorithm>

namespace calc::pulsed {
namespace {

// Twice a double's digits for the conversion and the path's modes: time
// constants from 1 µs to hours put eight or more decades between the fastest
// and the slowest node, and each step of the Lanczos procedure and of the QL
// iteration loses digits in proportion; pairs of close time constants lose
// more. A double would leave the slow nodes with seven or eight good digits;
// this keeps well over ten.
using Real = DoubleDouble;

// The network's capacitive pairs as poles λ = 1/τ and weights w = R/τ, the
// impedance being Σ w / (s + λ); pairs of the same τ are one.
struct Poles {
    Real seriesR = 0; // pairs without capacitance
    std::vector<Real> lambda, weight;
};

Poles polesOf(Network network) {
    // By τ, so that equal τ stand together: a few pairs, each put in place.
    std::vector<Stage> stages;
    for (const Stage& stage : network) {
        auto at = stages.end();
        while (at != stages.begin() && (at - 1)->tau > stage.tau)
            --at;
        stages.insert(at, stage);
    }
    // Time constants within a millionth of each other are one pair, of their
    // summed R at their R-weighted τ (which keeps the area above the Zth): its
    // Zth is theirs to a millionth, far within any data sheet's digits, where
    // the Lanczos procedure on poles that close loses most of its own.
    constexpr double kSameTau = 1e-6;
    std::vector<Stage> merged;
    for (const Stage& stage : stages) {
        if (stage.tau > 0 && !merged.empty() && merged.back().tau > 0 &&
            stage.tau <= merged.back().tau * (1 + kSameTau)) {
            Stage& group = merged.back();
            const double r = group.r + stage.r;
            group.tau = (group.r * group.tau + stage.r * stage.tau) / r;
            group.r = r;
        } else {
            merged.push_back(stage);
        }
    }
    Poles poles;
    for (const Stage& stage : merged) {
        if (stage.tau == 0) {
            poles.seriesR += stage.r;
        } else {
            poles.lambda.push_back(1 / Real(stage.tau));
            poles.weight.push_back(Real(stage.r) / Real(stage.tau));
        }
    }
    return poles;
}

// The symmetric tridiagonal matrix C^(-1/2)·G·C^(-1/2) of a chain of nodes:
// the decay rates of the ladder, diag[k] on node k, off[k] between k and k+1
// (negative: heat flows from the warmer node).
struct Chain {
    std::vector<Real> diag, off;
};

// The Lanczos procedure on diag(λ) from the start vector √(w / Σw), with the
// new vector orthogonalised twice against all the others: its Jacobi matrix
// is the ladder's chain, node 1 at the junction.
Chain lanczos(const Poles& poles) {
    const size_t n = poles.lambda.size();
    Real total = 0;
    for (Real w : poles.weight)
        total += w;
    std::vector<std::vector<Real>> q;
    std::vector<Real> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = sqrt(poles.weight[i] / total);
    const Real largest = *std::max_element(poles.lambda.begin(), poles.lambda.end());
    Chain chain;
    Real beta = 1;
    while (q.size() < n) {
        for (Real& x : v)
            x /= beta;
        q.push_back(v);
        const std::vector<Real>& qk = q.back();
        for (size_t i = 0; i < n; ++i)
            v[i] = poles.lambda[i] * qk[i];
        Real alpha = 0;
        for (size_t i = 0; i < n; ++i)
            alpha += qk[i] * v[i];
        chain.diag.push_back(alpha);
        for (int pass = 0; pass < 2; ++pass) {
            for (const std::vector<Real>& qj : q) {
                Real dot = 0;
                for (size_t i = 0; i < n; ++i)
                    dot += qj[i] * v[i];
                for (size_t i = 0; i < n; ++i)
                    v[i] -= dot * qj[i];
            }
        }
        beta = 0;
        for (Real x : v)
            beta += x * x;
        beta = sqrt(beta);
        // Poles too close to tell apart within the precision act as one.
        if (q.size() == n || beta <= 64 * Real::epsilon * largest)
            break;
        chain.off.push_back(-beta);
    }
    return chain;
}

// The device's ladder in the chain's own terms: node capacitances and the
// conductance from each node on to the next (the last, to the case), by the
// pivots of the chain: node k's rate splits into the part towards the
// junction, known from node k − 1, and the part onwards.
struct Nodes {
    std::vector<Real> c, g;
};

Nodes nodesOf(const Chain& chain, Real firstC) {
    Nodes nodes;
    Real backwards = 0;
    Real c = firstC;
    for (size_t k = 0; k < chain.diag.size(); ++k) {
        const Real onwards = chain.diag[k] - backwards;
        nodes.c.push_back(c);
        nodes.g.push_back(onwards * c);
        if (k + 1 < chain.diag.size()) {
            const Real beta2 = chain.off[k] * chain.off[k];
            backwards = beta2 / onwards;
            c = c * onwards * onwards / beta2;
        }
    }
    return nodes;
}

Real sumOf(const std::vector<Real>& values) {
    Real sum = 0;
    for (Real v : values)
        sum += v;
    return sum;
}

// Eigenvalues of a symmetric tridiagonal matrix by the implicit QL iteration
// with Wilkinson's shift, with the components of their eigenvectors at the
// nodes asked for, and only those: vectors[j][i] is component nodes[j] of the
// eigenvector of values[i].
struct Modes {
    std::vector<Real> values;
    std::vector<std::vector<Real>> vectors;
};

Modes modesOf(Chain chain, const std::vector<size_t>& nodes) {
    const int n = int(chain.diag.size());
    std::vector<Real>& d = chain.diag;
    std::vector<Real> e = chain.off;
    e.resize(size_t(n), 0);
    std::vector<std::vector<Real>> z(nodes.size(), std::vector<Real>(size_t(n), 0));
    for (size_t j = 0; j < nodes.size(); ++j)
        z[j][nodes[j]] = 1;
    const Real eps = Real::epsilon;
    for (int l = 0; l < n; ++l) {
        for (int iteration = 0; iteration < 100; ++iteration) {
            int m = l;
            // Split off a mode only where the coupling is negligible against
            // both neighbours' own rates (their geometric mean), so that a
            // mode thousands of times slower than the others keeps its digits.
            while (m < n - 1 && fabs(e[size_t(m)]) >
                                    eps * sqrt(fabs(d[size_t(m)])) * sqrt(fabs(d[size_t(m) + 1])))
                ++m;
            if (m == l)
                break;
            Real g = (d[size_t(l) + 1] - d[size_t(l)]) / (2 * e[size_t(l)]);
            Real r = hypot(g, Real(1));
            g = d[size_t(m)] - d[size_t(l)] + e[size_t(l)] / (g + copysign(r, g));
            Real s = 1, c = 1, p = 0;
            bool underflow = false;
            for (int i = m - 1; i >= l; --i) {
                const auto ui = size_t(i);
                Real f = s * e[ui];
                const Real b = c * e[ui];
                r = hypot(f, g);
                e[ui + 1] = r;
                if (r == 0) {
                    d[ui + 1] -= p;
                    e[size_t(m)] = 0;
                    underflow = true;
                    break;
                }
                s = f / r;
                c = g / r;
                g = d[ui + 1] - p;
                r = (d[ui] - g) * s + 2 * c * b;
                p = s * r;
                d[ui + 1] = g + p;
                g = c * r - b;
                for (std::vector<Real>& row : z) {
                    f = row[ui + 1];
                    row[ui + 1] = s * row[ui] + c * f;
                    row[ui] = c * row[ui] - s * f;
                }
            }
            if (underflow)
                continue;
            d[size_t(l)] -= p;
            e[size_t(l)] = g;
            e[size_t(m)] = 0;
        }
    }
    return {d, z};
}

} // namespace

Ladder cauerLadder(Network network) {
    const Poles poles = polesOf(network);
    Ladder ladder;
    ladder.seriesR = double(poles.seriesR);
    if (poles.lambda.empty())
        return ladder;
    const Nodes nodes = nodesOf(lanczos(poles), 1 / sumOf(poles.weight));
    for (size_t k = 0; k < nodes.c.size(); ++k) {
        ladder.c.push_back(double(nodes.c[k]));
        ladder.r.push_back(double(1 / nodes.g[k]));
    }
    return ladder;
}

namespace {

// The path as a chain of nodes: the device's ladder with the way from the
// case to the air appended, and where the case sits on it.
struct PathChain {
    Real seriesR = 0; // at the junction, no capacitance
    Chain chain;
    std::vector<Real> c;
    // Where the case sits: between node `caseFrom` (none: the junction's
    // series resistance) and the sink, at `towardsSink` of the resistance
    // between them; sinkNode is the sink's own node, if it has capacity.
    std::optional<size_t> caseFrom, sinkNode;
    Real towardsSink = 0;
    // The case's rise of a network without capacitance, on resistances alone.
    std::vector<Stage> caseAtOnce;
};

// The device's ladder, its last node's way on to the case, Rcs and the sink.
void appendSink(PathChain& path, const Nodes& nodes, const SinkPath& sink) {
    const size_t last = path.c.size() - 1;
    const Real lastG = nodes.g[last];
    const Real lastR = 1 / lastG, rcs = sink.rcs, rsa = sink.rsa;
    const bool sinkHasNode = sink.csa > 0 && rsa > 0;
    const Real onwardsR = lastR + rcs + (sinkHasNode ? 0 : rsa);
    path.chain.diag[last] += (1 / onwardsR - lastG) / path.c[last];
    path.caseFrom = last;
    path.towardsSink = lastR / onwardsR;
    if (sinkHasNode) {
        const Real csa = sink.csa;
        path.chain.off.push_back(-(1 / onwardsR) / sqrt(path.c[last] * csa));
        path.chain.diag.push_back((1 / onwardsR + 1 / rsa) / csa);
        path.c.push_back(csa);
        path.sinkNode = path.c.size() - 1;
    }
}

PathChain pathChain(const Poles& poles, const std::optional<SinkPath>& sink) {
    PathChain path;
    path.seriesR = poles.seriesR;
    if (!poles.lambda.empty()) {
        path.chain = lanczos(poles);
        const Nodes nodes = nodesOf(path.chain, 1 / sumOf(poles.weight));
        path.c = nodes.c;
        if (sink)
            appendSink(path, nodes, *sink);
    } else if (sink) {
        // A network without capacitance: the sink is the only node.
        path.seriesR += sink->rcs;
        if (sink->csa > 0 && sink->rsa > 0) {
            path.chain.diag.push_back(1 / (Real(sink->rsa) * sink->csa));
            path.c.push_back(sink->csa);
            path.sinkNode = 0;
        } else {
            path.seriesR += sink->rsa;
            path.caseAtOnce.push_back({sink->rsa, 0});
        }
        if (sink->rcs > 0)
            path.caseAtOnce.push_back({sink->rcs, 0});
    }
    return path;
}

} // namespace

PathResponse wholePath(Network network, std::optional<SinkPath> sink) {
    const PathChain chained = pathChain(polesOf(network), sink);
    const std::vector<Real>& c = chained.c;
    PathResponse path;
    path.caseNode = chained.caseAtOnce;
    if (chained.seriesR > 0)
        path.junction.push_back({double(chained.seriesR), 0});
    if (chained.chain.diag.empty())
        return path;

    // The junction, then where the case sits.
    std::vector<size_t> nodes = {0};
    for (const auto& node : {chained.caseFrom, chained.sinkNode})
        if (node)
            nodes.push_back(*node);
    const Modes modes = modesOf(chained.chain, nodes);
    const auto component = [&](size_t node, size_t mode) {
        const auto j = size_t(std::find(nodes.begin(), nodes.end(), node) - nodes.begin());
        return modes.vectors[j][mode];
    };
    const Real entry = sqrt(c[0]);
    for (size_t i = 0; i < modes.values.size(); ++i) {
        const Real lambda = modes.values[i];
        const Real atJunction = component(0, i) / entry;
        const double tau = double(1 / lambda);
        path.junction.push_back({double(atJunction * atJunction / lambda), tau});
        if (!sink)
            continue;
        // The node's temperature per watt at the junction, in this mode.
        auto share = [&](size_t node) {
            return atJunction * component(node, i) / sqrt(c[node]) / lambda;
        };
        Real atCase = 0;
        if (chained.caseFrom) {
            const Real from = share(*chained.caseFrom);
            const Real to = chained.sinkNode ? share(*chained.sinkNode) : 0;
            atCase = from + (to - from) * chained.towardsSink;
        } else {
            atCase = share(*chained.sinkNode);
        }
        path.caseNode.push_back({double(atCase), tau});
    }
    return path;
}

} // namespace calc::pulsed
