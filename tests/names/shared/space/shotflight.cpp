// The shot's step rule is EveryStep, and Turn holds Up and Down.
enum StepRule : unsigned char { Never, EveryStep };
enum class Turn { Up, Down };

StepRule ShotRule() { return EveryStep; }
