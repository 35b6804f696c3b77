// The slowest texts the engine can be given: 64 KB texts (refused by length after the
// blanks are removed), the longest texts it evaluates (a full token list, a full working
// text, the deepest nesting with a long argument at the bottom), and the stored formulas
// that run into the two nesting bounds. Each one is answered with a value or a clean
// failure; this measures how long the answer takes.

#include "cad_cal.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t sixty_four_kb = 64 * 1024;

std::string filled(std::string_view piece, std::size_t bytes)
{
    std::string text;
    while (text.size() < bytes) text.append(piece.substr(0, std::min(piece.size(), bytes - text.size())));
    return text;
}

std::string repeat(std::string_view piece, std::size_t times)
{
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

// name=term+term+... as long as a stored formula (255 bytes) allows.
std::string full_formula(std::string_view name, std::string_view term)
{
    std::string text(name);
    text.append(1, '=').append(term);
    while (text.size() + 1 + term.size() <= 254) text.append(1, '+').append(term);
    return text;
}

struct named_text {
    const char* name;
    std::string text;
};

// A full token list of long numbers: 1,000 terms of 30 bytes, as the keypad writes
// results into a long sum.
std::string thousand_long_terms()
{
    return repeat("0.333333333333333333333333333+", 999) + "1";
}

const std::array<named_text, 13>& single_texts()
{
    static const std::array<named_text, 13> texts{{
        {"64KB digits", filled("1234567890", sixty_four_kb)},
        {"64KB (", filled("(", sixty_four_kb)},
        {"64KB sin(", filled("sin(", sixty_four_kb)},
        {"64KB -", filled("-", sixty_four_kb)},
        {"64KB mod words", filled("mod", sixty_four_kb)},
        {"64KB definition", "x=" + filled("1+", sixty_four_kb - 3) + "1"},
        {"64KB blanks around 1+2", std::string(sixty_four_kb / 2, ' ') + "1+2" + std::string(sixty_four_kb / 2, ' ')},
        {"63 nested calls in 253 bytes", repeat("abs(", 63) + "1"},
        {"126 nested parentheses", std::string(126, '(') + "7" + std::string(126, ')')},
        {"1,000 terms of 1", repeat("1+", 999) + "1"},
        {"1,000 terms of 30 bytes", thousand_long_terms()},
        {"256 nested calls around 1,000 terms", repeat("abs(", 256) + repeat("1+", 999) + "1"},
        {"999 nested parentheses", std::string(999, '(') + "7" + std::string(999, ')')},
    }};
    return texts;
}

void evaluate_each_time(benchmark::State& state, cad_cal::Engine& engine, const std::string& text,
                        std::string_view what = {})
{
    cad_cal::extended value = 0;
    bool ok = false;
    for (auto _ : state) {
        ok = engine.evaluate_expression(text, value);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(value);
    }
    state.SetLabel(std::string(what) + (what.empty() ? "" : ": ") + (ok ? "value" : "failure") + ", depth " +
                   std::to_string(engine.deepest_nesting()) + ", " + std::to_string(engine.nested_evaluations()) +
                   " nested evaluations");
}

void single_text(benchmark::State& state)
{
    const named_text& row = single_texts().at(static_cast<std::size_t>(state.range(0)));
    cad_cal::Engine engine;
    evaluate_each_time(state, engine, row.text, row.name);
}

// z=z+1 refers to itself: a reference nests until the depth bound (256) stops it.
void self_reference(benchmark::State& state)
{
    cad_cal::Engine engine;
    cad_cal::extended value = 0;
    engine.evaluate_expression("z=5", value);
    engine.evaluate_expression("z=z+1", value);
    evaluate_each_time(state, engine, "z");
}

// b=a+a, c=b+b, ... p=o+o: q=p+p would take about 131,000 nested evaluations and is
// refused at the 100,001st.
void doubling_chain(benchmark::State& state)
{
    cad_cal::Engine engine;
    cad_cal::extended value = 0;
    engine.evaluate_expression("a=1", value);
    for (char letter = 'b'; letter <= 'p'; ++letter) {
        const char previous = static_cast<char>(letter - 1);
        engine.evaluate_expression(std::string(1, letter) + "=" + previous + "+" + previous, value);
    }
    evaluate_each_time(state, engine, "q=p+p");
}

// The slowest text found: a=1+1+...+1 and b, c formulas of 126 references each, all of
// full length, so that nearly every one of the 100,000 counted evaluations reads a
// 253-byte text. d is refused at the count.
void full_length_chain(benchmark::State& state)
{
    cad_cal::Engine engine;
    cad_cal::extended value = 0;
    engine.evaluate_expression(full_formula("a", "1"), value);
    engine.evaluate_expression(full_formula("b", "a"), value);
    engine.evaluate_expression(full_formula("c", "b"), value);
    evaluate_each_time(state, engine, full_formula("d", "c"));
}

}  // namespace

BENCHMARK(single_text)->DenseRange(0, static_cast<int>(single_texts().size()) - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(self_reference)->Unit(benchmark::kMicrosecond);
BENCHMARK(doubling_chain)->Unit(benchmark::kMillisecond);
BENCHMARK(full_length_chain)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
