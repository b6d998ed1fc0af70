// Overloads of one public helper, declared in one header: no fault.
#pragma once

int Cut(int value);
long Cut(long value);
