// Evaluation speed of the engine against muparser on the texts the keypad builds.
// muparser gets its best case: one parser made outside the timed loop, and per
// iteration only SetExpr and Eval.

#include "cad_cal.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

// The last two have arguments with no exact answer, so every function goes to MPFR:
// the figure for the general case beside the exact ones.
constexpr std::array<const char*, 8> keypad_texts = {
    "12+3*2",
    "(1+2)*3-4/5",
    "sin(30)+cos(60)*2",
    "2^10+sqrt(9)-ln(2)",
    "1+2+3+4+5+6+7+8+9+10",
    "sqrt(abs(sin(30)*100)+ln(sqrt(16)))",
    "sin(47)+cos(61)*2",
    "2^10.5+sqrt(7)-ln(3)",
};

void engine_evaluate(benchmark::State& state)
{
    const std::string text = keypad_texts.at(static_cast<std::size_t>(state.range(0)));
    cad_cal::Engine engine;
    cad_cal::extended value = 0;
    for (auto _ : state) {
        const bool ok = engine.evaluate_expression(text, value);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(value);
    }
    if (!engine.evaluate_expression(text, value)) state.SkipWithError("the engine failed on the text");
    state.SetLabel(text);
}

void muparser_evaluate(benchmark::State& state)
{
    const std::string text = keypad_texts.at(static_cast<std::size_t>(state.range(0)));
    mu::Parser parser;
    try {
        for (auto _ : state) {
            parser.SetExpr(text);
            benchmark::DoNotOptimize(parser.Eval());
        }
    } catch (const mu::Parser::exception_type& error) {
        state.SkipWithError(error.GetMsg().c_str());
    }
    state.SetLabel(text);
}

}  // namespace

BENCHMARK(engine_evaluate)->DenseRange(0, keypad_texts.size() - 1);
BENCHMARK(muparser_evaluate)->DenseRange(0, keypad_texts.size() - 1);

BENCHMARK_MAIN();
