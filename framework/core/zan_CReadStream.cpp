// Reading typed values through a byte sink.
#include "zan_CReadStream.h"

#include "zan_XFormatError.h"

void zan_CReadStream::PrivThrowFormatError() {
    throw zan_XFormatError();
}
