// ME_Compile.cpp: the compiler from expression trees to instruction programs.
#include "ME_Compile.h"

#include "MEClientCallbacks.h"
#include "ME_SymbolInfo.h"

#include <bit>
#include <limits>

namespace {

constexpr double kPi = 3.141592653589793;

bool PrivIsRelation(int iKind) {
    switch (iKind) {
    case ME_KIND_equal:
    case ME_KIND_lessthan:
    case ME_KIND_greaterthan:
    case ME_KIND_notequal:
    case ME_KIND_leq:
    case ME_KIND_geq:
        return true;
    default:
        return false;
    }
}

struct KindOpcode {
    int kind;
    std::uint32_t opcode;
};

// Elements with one run-time operation of fixed operand count. Within each group of six the opcodes run
// sine, cosine, tangent, cotangent, secant, cosecant, while the element table has cosecant first.
constexpr KindOpcode kOpcodes[] = {
    {ME_KIND_over, OP_DIV},       {ME_KIND_power, OP_POW},   {ME_KIND_minus, OP_NEG},
    {ME_KIND_abs, OP_ABS},        {ME_KIND_sgn, OP_SGN},     {ME_KIND_sqrt, OP_SQRT},
    {ME_KIND_exp, OP_EXP},        {ME_KIND_log, OP_LOG10},   {ME_KIND_ln, OP_LN},
    {ME_KIND_fact, OP_FACT},      {ME_KIND_neg, OP_NOT},     {ME_KIND_cmut, OP_DROP},
    {ME_KIND_if, OP_IF},          {ME_KIND_equal, OP_EQ},    {ME_KIND_lessthan, OP_LT},
    {ME_KIND_greaterthan, OP_GT}, {ME_KIND_notequal, OP_NE}, {ME_KIND_leq, OP_LE},
    {ME_KIND_geq, OP_GE},         {ME_KIND_sin, OP_SIN},     {ME_KIND_cos, OP_COS},
    {ME_KIND_tan, OP_TAN},        {ME_KIND_cot, OP_COT},     {ME_KIND_sec, OP_SEC},
    {ME_KIND_csc, OP_CSC},        {ME_KIND_asin, OP_ASIN},   {ME_KIND_acos, OP_ACOS},
    {ME_KIND_atan, OP_ATAN},      {ME_KIND_acot, OP_ACOT},   {ME_KIND_asec, OP_ASEC},
    {ME_KIND_acsc, OP_ACSC},      {ME_KIND_sinh, OP_SINH},   {ME_KIND_cosh, OP_COSH},
    {ME_KIND_tanh, OP_TANH},      {ME_KIND_coth, OP_COTH},   {ME_KIND_sech, OP_SECH},
    {ME_KIND_csch, OP_CSCH},      {ME_KIND_asinh, OP_ASINH}, {ME_KIND_acosh, OP_ACOSH},
    {ME_KIND_atanh, OP_ATANH},    {ME_KIND_acoth, OP_ACOTH}, {ME_KIND_asech, OP_ASECH},
    {ME_KIND_acsch, OP_ACSCH},
};

/// The opcode of an element with one run-time operation of fixed operand count, or OP_END for none.
std::uint32_t PrivOpcodeOf(int iKind) {
    for (const KindOpcode& entry : kOpcodes) {
        if (entry.kind == iKind)
            return entry.opcode;
    }
    return OP_END;
}

bool PrivIsTrigonometric(int iKind) {
    return iKind >= ME_KIND_sin && iKind <= ME_KIND_asech;
}

/// Whether a comma list under parentheses of this kind is a built-in function's (bad) argument list.
bool PrivTakesNoCommaList(int iKind) {
    return PrivIsTrigonometric(iKind) || iKind == ME_KIND_sgn || iKind == ME_KIND_log ||
           iKind == ME_KIND_sqrt || iKind == ME_KIND_ln || iKind == ME_KIND_exp || iKind == ME_KIND_aggfxn ||
           iKind == ME_KIND_if || iKind == ME_KIND_switch;
}

/// The argument count of a named-function node.
int PrivArgumentCount(const ME_Node& iCall) {
    if (iCall.count == 0)
        return 0;
    const ME_Node* c = iCall.children.front();
    if (c->kind == ME_KIND_prompt)
        return 0;
    if (c->kind == ME_KIND_comma)
        return c->count;
    if (c->kind == ME_KIND_id && c->count > 0) {
        const ME_Node* inner = c->children.front();
        if (inner->kind == ME_KIND_prompt)
            return 0;
        if (inner->kind == ME_KIND_comma)
            return inner->count;
    }
    return 1;
}

/// The switch selector step: every empty slot in a case condition becomes a copy of the selector.
void PrivFillSwitchSelectors(ME_Node* iTree) {
    for (ME_Node* node = iTree; node; node = ME_NextInPreorder(node, iTree)) {
        if (node->kind != ME_KIND_switch || node->count < 2)
            continue;
        const ME_Node* selector = node->children.front();
        for (int i = 1; i < node->count - 1; i += 2) {
            ME_Node* condition = node->children[static_cast<std::size_t>(i)];
            std::vector<ME_Node*> slots;
            for (ME_Node* n = condition; n; n = ME_NextInPreorder(n, condition)) {
                if (n->kind == ME_KIND_prompt)
                    slots.push_back(n);
            }
            for (ME_Node* slot : slots)
                ME_ReplaceNode(ME_CopyTree(selector), slot);
        }
    }
}

/// Compiles one tree into one program; every node's code leaves its values on the stack.
class PrivCompiler {
public:
    PrivCompiler(ME_Program& oProgram, const ME_Node& iRoot, void* iContext)
        : mProgram(oProgram), mRoot(&iRoot), mContext(iContext) {}

    /// Emits the node's code and returns the number of values it leaves: 1, or the argument count for the
    /// argument list of a named function.
    int CompileNode(const ME_Node& iNode);

private:
    /// The node's parent within the tree being compiled (the root has none).
    const ME_Node* ParentOf(const ME_Node* iNode) const { return iNode == mRoot ? nullptr : iNode->parent; }
    /// Whether the comma list is the argument list of a named function: its first child, directly or
    /// inside parentheses.
    bool IsArgumentList(const ME_Node& iComma) const {
        const ME_Node* parent = ParentOf(&iComma);
        if (!parent || iComma.index != 0)
            return false;
        if (parent->kind == ME_KIND_customfxn)
            return true;
        const ME_Node* grandparent = ParentOf(parent);
        return parent->kind == ME_KIND_id && grandparent && grandparent->kind == ME_KIND_customfxn &&
               parent->index == 0;
    }
    void Emit(std::uint32_t iOpcode, double iOperand = 0.0) { mProgram.Emit(iOpcode, iOperand); }
    /// Replaces the iValues values just emitted by one error constant.
    int EmitError(int iCode, int iValues) {
        Emit(OP_PUSH, ME_ErrorConstant(iCode));
        for (int i = 0; i < iValues; ++i)
            Emit(OP_DROP);
        return 1;
    }
    int CompileAggregate(const ME_Node& iCall);
    int CompileCall(const ME_Node& iCall, int iValues);
    int CompileNumber(const ME_Node& iNode);

    ME_Program& mProgram;
    const ME_Node* mRoot;
    void* mContext;
};

int PrivCompiler::CompileNumber(const ME_Node& iNode) {
    const ME_Number* number = iNode.number;
    double value = 0.0;
    if (number) {
        // A special number holds 0 as its value; it means infinity or NaN.
        if (number->special == 1 || number->special == 2)
            value = std::numeric_limits<double>::infinity();
        else if (number->special == 3)
            value = std::numeric_limits<double>::quiet_NaN();
        else
            value = number->value;
    }
    Emit(OP_PUSH, value);
    return 1;
}

int PrivCompiler::CompileAggregate(const ME_Node& iCall) {
    const int n = PrivArgumentCount(iCall);
    std::vector<const ME_Node*> arguments;
    if (n > 0) {
        const ME_Node* c = iCall.children.front();
        const ME_Node* inner = c->kind == ME_KIND_id && c->count > 0 ? c->children.front() : c;
        if (inner->kind == ME_KIND_comma)
            arguments.assign(inner->children.begin(), inner->children.end());
        else
            arguments.push_back(inner);
    }
    for (const ME_Node* argument : arguments) {
        const std::size_t index = mProgram.AddSubprogram(ME_Compile(argument, mContext));
        Emit(OP_PUSH, static_cast<double>(index));
    }
    const std::int32_t slot = ME_ClientGetSummaryCacheSlot(mContext, iCall.functionId);
    Emit(OP_PUSH, static_cast<double>(n));
    Emit(OP_PUSH, static_cast<double>(slot));
    Emit(OP_PUSH, static_cast<double>(iCall.functionId));
    Emit(OP_CALL_AGGREGATE);
    return 1;
}

int PrivCompiler::CompileCall(const ME_Node& iCall, int iValues) {
    if (iCall.functionId == -1)
        return EmitError(ME_kNameErrorCode, iValues);
    const int n = PrivArgumentCount(iCall);
    // The interpreter pops n arguments, or one placeholder when n is 0.
    if (iValues != (n > 0 ? n : 1))
        return EmitError(ME_kArgCountErrorCode, iValues);
    Emit(OP_PUSH, static_cast<double>(n));
    Emit(OP_PUSH, static_cast<double>(iCall.functionId));
    Emit(OP_CALL);
    return 1;
}

int PrivCompiler::CompileNode(const ME_Node& iNode) {
    const int kind = iNode.kind;
    if (kind == ME_KIND_customfxn && iNode.count > 0 && ME_ClientIsAggregate(iNode.functionId))
        return CompileAggregate(iNode);

    int values = 0;
    for (const ME_Node* child : iNode.children)
        values += CompileNode(*child);
    const int count = iNode.count;
    // True when every child left exactly one value.
    const bool single = values == count;

    switch (kind) {
    case ME_KIND_num:
        return CompileNumber(iNode);
    case ME_KIND_char:
        if (iNode.charCode == ME_SYMBOL_PI) {
            Emit(OP_PUSH, kPi);
            return 1;
        }
        return EmitError(ME_kFormatErrorCode, values);
    case ME_KIND_string: {
        const std::int32_t index = iNode.quoted ? ME_ClientLookupLiteral(mContext, iNode.name.c_str())
                                                : ME_ClientLookupName(mContext, iNode.name.c_str());
        Emit(OP_PUSH, static_cast<double>(index));
        Emit(OP_IDENTIFIER);
        return 1;
    }
    case ME_KIND_prompt:
        return EmitError(ME_kFormatErrorCode, values);
    case ME_KIND_plus:
    case ME_KIND_times:
    case ME_KIND_wedge:
    case ME_KIND_vee: {
        if (count == 0 || !single)
            return EmitError(ME_kFormatErrorCode, values);
        const std::uint32_t opcode = kind == ME_KIND_plus    ? OP_ADD
                                     : kind == ME_KIND_times ? OP_MUL
                                     : kind == ME_KIND_wedge ? OP_AND
                                                             : OP_OR;
        for (int i = 1; i < count; ++i)
            Emit(opcode);
        return 1;
    }
    case ME_KIND_sn:
        if (count != 2 || !single)
            return EmitError(ME_kFormatErrorCode, values);
        Emit(OP_PUSH, 10.0);
        Emit(OP_SWAP);
        Emit(OP_POW);
        Emit(OP_MUL);
        return 1;
    case ME_KIND_sqrt:
        if (count == 2 && single) {
            // radicand ^ (1 / index)
            Emit(OP_PUSH, 1.0);
            Emit(OP_SWAP);
            Emit(OP_DIV);
            Emit(OP_POW);
            return 1;
        }
        break;
    case ME_KIND_log:
        if (count == 2 && single) {
            // ln argument / ln base
            Emit(OP_LN);
            Emit(OP_SWAP);
            Emit(OP_LN);
            Emit(OP_SWAP);
            Emit(OP_DIV);
            return 1;
        }
        break;
    case ME_KIND_customfxn:
        return CompileCall(iNode, values);
    case ME_KIND_switch:
        if (count < 2 || count % 2 != 0 || !single)
            return EmitError(ME_kFormatErrorCode, values);
        Emit(OP_PUSH, static_cast<double>(count));
        Emit(OP_SWITCH);
        return 1;
    case ME_KIND_comma: {
        if (IsArgumentList(iNode))
            return values;
        const ME_Node* parent = ParentOf(&iNode);
        const ME_Node* grandparent = parent ? ParentOf(parent) : nullptr;
        if (parent && parent->kind == ME_KIND_id && grandparent && PrivTakesNoCommaList(grandparent->kind))
            return EmitError(ME_kArgCountErrorCode, values);
        return EmitError(ME_kFormatErrorCode, values);
    }
    case ME_KIND_id:
    case ME_KIND_lparen:
    case ME_KIND_rparen:
        // Parentheses pass their content's values on.
        if (count == 1)
            return values;
        return EmitError(ME_kFormatErrorCode, values);
    default:
        break;
    }

    const std::uint32_t opcode = PrivOpcodeOf(kind);
    const int operands = opcode == OP_IF ? 3
                         : (opcode == OP_DIV || opcode == OP_POW || opcode == OP_DROP || PrivIsRelation(kind))
                             ? 2
                             : 1;
    if (opcode == OP_END || count != operands || !single) {
        // Relations without two sides, a root or logarithm with more than two children, and every element
        // without a run-time meaning.
        return EmitError(ME_kFormatErrorCode, values);
    }
    Emit(opcode);
    return 1;
}

} // namespace

double ME_ErrorConstant(int iCode) {
    return std::bit_cast<double>(0x7FFFFFFFE0000000ULL | static_cast<std::uint64_t>(iCode & 0xFF));
}

std::unique_ptr<ME_Program> ME_Compile(const ME_Node* iRoot, void* iContext) {
    auto program = std::make_unique<ME_Program>();
    if (iRoot) {
        // Only switch selectors change the work copy; without a switch the tree is compiled as it is.
        bool hasSwitch = false;
        for (const ME_Node* node = iRoot; node && !hasSwitch; node = ME_NextInPreorder(node, iRoot))
            hasSwitch = node->kind == ME_KIND_switch;
        ME_Node* work = hasSwitch ? ME_CopyTree(iRoot) : nullptr;
        if (work)
            PrivFillSwitchSelectors(work);
        const ME_Node& root = work ? *work : *iRoot;
        PrivCompiler compiler(*program, root, iContext);
        const int values = compiler.CompileNode(root);
        // A bare argument list at the root leaves more than one value; keep only one.
        if (values != 1) {
            program->Emit(OP_PUSH, ME_ErrorConstant(ME_kFormatErrorCode));
            for (int i = 0; i < values; ++i)
                program->Emit(OP_DROP);
        }
        ME_FreeNode(work);
    } else {
        program->Emit(OP_PUSH, ME_ErrorConstant(ME_kFormatErrorCode));
    }
    program->Emit(OP_END);
    return program;
}
