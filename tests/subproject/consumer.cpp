// Evaluates one text with the engine: exit status 0 when it gives 18.
#include "cad_cal.h"

int main()
{
    cad_cal::Engine engine;
    cad_cal::extended value = 0;
    return engine.evaluate_expression("12+3*2", value) && value == 18 ? 0 : 1;
}
