// The enumerators of a plain enum are file-level names, a scoped enum's are not;
// the names of both enums are.
enum Rate : unsigned char { Never, OneOfThree };
enum class Turn { Left, Right };

Rate MotionRate() { return OneOfThree; }
