// ME_MatrixArithmetic.cpp: matrix arithmetic.
#include "ME_MatrixArithmetic.h"

#include "ME_AlgebraOptions.h"
#include "ME_Simplifier.h"

#include "app/formula_editor_library/ME_Draw.h"
#include "app/formula_editor_library/ME_Rewrite.h"

#include <initializer_list>
#include <vector>

namespace {

// Evaluates matrix operations from the leaves up, so that an inner result can serve as an operand
// of the node above it. One post-order walk hands each product, sum, negation, dot and cross node
// to its handler, which tests the shapes and leaves the node unchanged when they do not fit.
// Handlers either build the result from copies of the operands or detach an operand and change its
// cells, then put the result in the node's place.
ME_Node* Kid(const ME_Node* iNode, int iIndex) {
    return iNode->children[static_cast<std::size_t>(iIndex)];
}

// The cell count must equal rows times columns because Cell computes positions in a flat list from
// these sizes.
bool IsMatrix(const ME_Node* iNode) {
    return iNode && iNode->kind == ME_KIND_matrix && iNode->rows > 0 && iNode->columns > 0 &&
           iNode->rows * iNode->columns == iNode->count;
}

ME_Node* Make(int iKind, std::initializer_list<ME_Node*> iChildren) {
    ME_Node* node = ME_NewNode(iKind, 0);
    node->children.assign(iChildren.begin(), iChildren.end());
    ME_Renumber(node, 0);
    return node;
}

ME_Node* Cell(const ME_Node* iMatrix, int iRow, int iColumn) {
    // Cells are stored row by row: in a 2 × 3 matrix, row 1 and column 2 is child 1·3 + 2 = 5.
    return Kid(iMatrix, iRow * iMatrix->columns + iColumn);
}

bool AllPlainNumbers(const ME_Node* iMatrix) {
    for (const ME_Node* cell : iMatrix->children) {
        if (!ME_IsPlainNumber(cell))
            return false;
    }
    return true;
}

/// The product matrix of a (r × n) and b (n × c), each cell simplified when optSimplifyAfter is on.
ME_Node* Product(const ME_Node* iA, const ME_Node* iB) {
    // Expects the columns of a to equal the rows of b, which Times tests before calling.
    const int rows = iA->rows, columns = iB->columns, inner = iA->columns;
    ME_Node* product = ME_NewNode(ME_KIND_matrix, 0);
    product->rows = static_cast<std::int16_t>(rows);
    product->columns = static_cast<std::int16_t>(columns);
    product->children.reserve(static_cast<std::size_t>(rows * columns));
    const bool simplify = ME_Options().optSimplifyAfter;
    // Taken only when results are simplified anyway; otherwise even purely numeric cells stay
    // written out as sums of products.
    if (simplify && AllPlainNumbers(iA) && AllPlainNumbers(iB)) {
        // Numbers only: the simplified sums of products, computed directly from the values, read once
        // into rows of a and columns of b.
        const auto n = static_cast<std::size_t>(inner);
        std::vector<double> aRows(static_cast<std::size_t>(iA->count)),
            bColumns(static_cast<std::size_t>(iB->count));
        for (std::size_t i = 0; i < aRows.size(); ++i)
            aRows[i] = ME_ValueOf(Kid(iA, static_cast<int>(i)));
        for (int k = 0; k < inner; ++k) {
            // Column c of b fills positions c·n to c·n + n - 1, so the innermost loop reads both
            // operands from adjacent memory. With rows 5 6 and 7 8 the array is 5, 7, 6, 8, and a
            // first row 1 2 in a gives 1·5 + 2·7 = 19.
            for (int c = 0; c < columns; ++c)
                bColumns[static_cast<std::size_t>(c) * n + static_cast<std::size_t>(k)] =
                    ME_ValueOf(Cell(iB, k, c));
        }
        for (int r = 0; r < rows; ++r) {
            const double* aRow = aRows.data() + static_cast<std::size_t>(r) * n;
            for (int c = 0; c < columns; ++c) {
                const double* bColumn = bColumns.data() + static_cast<std::size_t>(c) * n;
                double sum = 0.0;
                for (std::size_t k = 0; k < n; ++k)
                    sum += aRow[k] * bColumn[k];
                ME_Node* cell = ME_NewValueNumber(sum);
                product->children.push_back(cell);
                ME_NormaliseSigns(cell);
            }
        }
        ME_Renumber(product, 0);
        return product;
    }
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            ME_Node* sum = ME_NewNode(ME_KIND_plus, 0);
            sum->children.reserve(static_cast<std::size_t>(inner));
            for (int k = 0; k < inner; ++k)
                sum->children.push_back(
                    Make(ME_KIND_times, {ME_CopyTree(Cell(iA, r, k)), ME_CopyTree(Cell(iB, k, c))}));
            ME_Renumber(sum, 0);
            // The holder gives the sum a parent while it is simplified. The cell is fetched
            // through the holder again afterwards, so a replaced root is picked up too.
            ME_Node* holder = Make(ME_KIND_id, {sum});
            if (simplify) {
                ME_SimplifyTree(Kid(holder, 0));
                ME_NormaliseSigns(Kid(holder, 0));
            }
            ME_Node* cell = Kid(holder, 0);
            // Detached first, because freeing the holder with the cell still inside would free the
            // cell as well.
            ME_RemoveChild(holder, 0);
            ME_FreeNode(holder);
            product->children.push_back(cell);
        }
    }
    ME_Renumber(product, 0);
    return product;
}

void Times(ME_Node* ioNode) {
    // Only products of exactly two factors are handled, so a product with three factors stays as
    // it is.
    if (ioNode->count != 2)
        return;
    ME_Node* a = Kid(ioNode, 0);
    ME_Node* b = Kid(ioNode, 1);
    if (IsMatrix(a) && IsMatrix(b)) {
        // The inner sizes must agree, and the result may not have more cells than a node may have
        // children.
        if (a->columns != b->rows || a->rows * b->columns > ME_kMaxChildren)
            return;
        ME_ReplaceNode(Product(a, b), ioNode);
        return;
    }
    if (!IsMatrix(a) && !IsMatrix(b))
        return;
    ME_Node* matrix = IsMatrix(a) ? a : b;
    const ME_Node* scalar = IsMatrix(a) ? b : a;
    for (ME_Node* cell : std::vector<ME_Node*>(matrix->children)) {
        // The scalar goes to the side it came from, which keeps the order of factors: a row 1 2
        // times k becomes 1·k, 2·k, and k in front gives k·1, k·2. Each cell gets its own copy.
        if (matrix == a)
            ME_AppendFactor(cell, ME_CopyTree(scalar));
        else
            ME_PrependFactor(cell, ME_CopyTree(scalar));
    }
    const int index = matrix->index;
    // The changed matrix replaces its own parent, so it has to leave that parent first.
    ME_RemoveChild(ioNode, index);
    ME_ReplaceNode(matrix, ioNode);
}

void Plus(ME_Node* ioNode) {
    // Only neighbouring matrices of the same shape are added; a term standing between them keeps
    // them apart.
    for (int i = 1; i < ioNode->count;) {
        ME_Node* previous = Kid(ioNode, i - 1);
        ME_Node* current = Kid(ioNode, i);
        if (IsMatrix(previous) && IsMatrix(current) && previous->rows == current->rows &&
            previous->columns == current->columns) {
            for (int k = 0; k < current->count; ++k) {
                ME_Node* own = Kid(current, k);
                ME_Node* earlier = Kid(previous, k);
                ME_RemoveChild(previous, k);
                // The prompt fills the gap left by the moved cell, so index k keeps meaning the
                // same cell in both matrices for the rest of the loop. The earlier cell goes in
                // front, which preserves the order of the terms.
                ME_InsertChild(previous, k, ME_NewPrompt(nullptr, 0));
                (void)ME_AddBefore(own, earlier);
            }
            ME_DropChild(ioNode, i - 1);
            // The index stays put because dropping the earlier matrix moves the sum down to i - 1
            // and the next term to i. In A + B + C, B first takes in A, then C takes in that sum,
            // both at i = 1.
            continue;
        }
        ++i;
    }
    // A sum with one term left gives way to that term, whether or not anything was added here.
    if (ioNode->count == 1) {
        ME_Node* only = Kid(ioNode, 0);
        ME_RemoveChild(ioNode, 0);
        ME_ReplaceNode(only, ioNode);
    }
}

void Minus(ME_Node* ioNode) {
    // Negation has one child; a difference is a sum holding such a node. As children are visited
    // first, the negated matrix is ready when Plus sees it.
    if (ioNode->count != 1 || !IsMatrix(Kid(ioNode, 0)))
        return;
    ME_Node* matrix = Kid(ioNode, 0);
    for (ME_Node* cell : matrix->children)
        (void)ME_WrapInMinus(cell);
    ME_RemoveChild(ioNode, 0);
    ME_ReplaceNode(matrix, ioNode);
}

bool IsVector(const ME_Node* iNode) {
    return IsMatrix(iNode) && (iNode->rows == 1 || iNode->columns == 1);
}

void Dot(ME_Node* ioNode) {
    // Only the numbers of cells must agree, so a row can be combined with a column. The cells 1, 2
    // and 3, 4 give 1·3 + 2·4, which is left unsimplified.
    if (ioNode->count != 2 || !IsVector(Kid(ioNode, 0)) || !IsVector(Kid(ioNode, 1)) ||
        Kid(ioNode, 0)->count != Kid(ioNode, 1)->count)
        return;
    const ME_Node* a = Kid(ioNode, 0);
    const ME_Node* b = Kid(ioNode, 1);
    ME_Node* sum = ME_NewNode(ME_KIND_plus, 0);
    for (int k = 0; k < a->count; ++k)
        sum->children.push_back(Make(ME_KIND_times, {ME_CopyTree(Kid(a, k)), ME_CopyTree(Kid(b, k))}));
    ME_Renumber(sum, 0);
    ME_ReplaceNode(sum, ioNode);
}

void Cross(ME_Node* ioNode) {
    if (ioNode->count != 2 || !IsMatrix(Kid(ioNode, 0)) || !IsMatrix(Kid(ioNode, 1)) ||
        Kid(ioNode, 0)->count != 3 || Kid(ioNode, 1)->count != 3)
        return;
    const ME_Node* a = Kid(ioNode, 0);
    const ME_Node* b = Kid(ioNode, 1);
    // Builds a_i·b_j - a_j·b_i from copies, since each cell of an operand is used in two
    // components. Counting from 0, the index pairs (1,2), (2,0) and (0,1) give the three
    // components in order.
    const auto term = [&](int i, int j) {
        return Make(
            ME_KIND_plus,
            {Make(ME_KIND_times, {ME_CopyTree(Kid(a, i)), ME_CopyTree(Kid(b, j))}),
             Make(ME_KIND_minus, {Make(ME_KIND_times, {ME_CopyTree(Kid(a, j)), ME_CopyTree(Kid(b, i))})})});
    };
    ME_Node* result = Make(ME_KIND_matrix, {term(1, 2), term(2, 0), term(0, 1)});
    // The result takes the shape of the second operand, so a row crossed with a column gives a
    // column.
    result->rows = b->rows;
    result->columns = b->columns;
    ME_ReplaceNode(result, ioNode);
}

} // namespace

void ME_MatrixArithmetic(ME_Node* ioTree) {
    if (!ioTree)
        return;
    ME_WalkPostOrder(ioTree, [](ME_Node* iNode) {
        switch (iNode->kind) {
        case ME_KIND_times:
            Times(iNode);
            break;
        case ME_KIND_plus:
            Plus(iNode);
            break;
        case ME_KIND_minus:
            Minus(iNode);
            break;
        case ME_KIND_bullet:
            Dot(iNode);
            break;
        case ME_KIND_cross:
            Cross(iNode);
            break;
        default:
            break;
        }
    });
}
