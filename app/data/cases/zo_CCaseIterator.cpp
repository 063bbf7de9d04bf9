// The stub through which an iterator without a packed view makes its calls.
#include "zo_CCaseIterator.h"

#ifdef ZO_CASE_ITERATOR_KEEPS_VECTORS
// Called with the iterator in rdi and the call in rsi; answers the call's rax with xmm0-xmm3 as they were.
asm(R"(
    .text
    .globl zo_CCaseIteratorCallKeepingVectors
    .type zo_CCaseIteratorCallKeepingVectors, @function
zo_CCaseIteratorCallKeepingVectors:
    .cfi_startproc
    endbr64
    pushq %rbp
    .cfi_def_cfa_offset 16
    .cfi_offset %rbp, -16
    movq %rsp, %rbp
    .cfi_def_cfa_register %rbp
    andq $-16, %rsp
    subq $64, %rsp
    movaps %xmm0, 0(%rsp)
    movaps %xmm1, 16(%rsp)
    movaps %xmm2, 32(%rsp)
    movaps %xmm3, 48(%rsp)
    call *%rsi
    movaps 0(%rsp), %xmm0
    movaps 16(%rsp), %xmm1
    movaps 32(%rsp), %xmm2
    movaps 48(%rsp), %xmm3
    leave
    .cfi_def_cfa %rsp, 8
    ret
    .cfi_endproc
    .size zo_CCaseIteratorCallKeepingVectors, .-zo_CCaseIteratorCallKeepingVectors
    .previous
)");
#endif
